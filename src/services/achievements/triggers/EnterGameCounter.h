#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Counts each entry into the game, 3 s after the screen that holds it shows.
class EnterGameCounter : public AchievementTrigger {
public:
    static constexpr float kDelay = 3.f;

    void OnEnable() override;
    void WaitForLogo();

    static void Reflect(Fields<EnterGameCounter>& f);
};
