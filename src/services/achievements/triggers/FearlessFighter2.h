#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// A fearless-fighter mark 2, called by a scene event; counts by the chosen difficulty.
class FearlessFighter2 : public AchievementTrigger {
public:
    void Achivon();

    static void Reflect(Fields<FearlessFighter2>& f);
};
