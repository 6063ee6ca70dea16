#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// A fearless-fighter mark 3, called by a scene event; counts by the chosen difficulty.
class FearlessFighter3 : public AchievementTrigger {
public:
    void Achivon();

    static void Reflect(Fields<FearlessFighter3>& f);
};
