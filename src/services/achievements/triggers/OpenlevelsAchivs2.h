/*
 * Declares a contact trigger that remembers nothing between entries, so leaving and re-entering
 * reports again.
 */
#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Level marker 2: counts every hero-body contact.
class OpenlevelsAchivs2 : public AchievementTrigger {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<OpenlevelsAchivs2>& f);
};
