/*
 * Declares a contact trigger with no fired flag, so one instance can report several times.
 */
#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 7: counts every hero-body contact.
class OpenlevelsAchivs7 : public AchievementTrigger {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<OpenlevelsAchivs7>& f);
};
