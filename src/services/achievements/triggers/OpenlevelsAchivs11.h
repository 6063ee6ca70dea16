/*
 * Declares a marker that turns trigger contacts into achievement counts through helpers inherited
 * from AchievementTrigger.
 */
#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 11: counts every hero-body contact.
class OpenlevelsAchivs11 : public AchievementTrigger {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<OpenlevelsAchivs11>& f);
};
