/*
 * Declares a contact trigger without fields of its own, so a second entry is handled like the
 * first.
 */
#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 17: counts every hero-body contact.
class OpenlevelsAchivs17 : public AchievementTrigger {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<OpenlevelsAchivs17>& f);
};
