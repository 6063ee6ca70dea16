#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// The explorer's first marker: counts every hero-body contact.
class OpenlevelsAchivs : public AchievementTrigger {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<OpenlevelsAchivs>& f);
};
