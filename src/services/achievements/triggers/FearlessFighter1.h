#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// A fearless-fighter mark 1, called by a scene event; counts by the chosen difficulty.
class FearlessFighter1 : public AchievementTrigger {
public:
    void Achivon();

    static void Reflect(Fields<FearlessFighter1>& f);
};
