/*
 * Declares a marker that filters trigger contacts and reports them with the helpers of
 * AchievementTrigger.
 */
#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 12: counts every hero-body contact.
class OpenlevelsAchivs12 : public AchievementTrigger {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<OpenlevelsAchivs12>& f);
};
