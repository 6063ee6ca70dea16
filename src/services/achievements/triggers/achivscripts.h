#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Counts a level started at the chosen difficulty.
class achivscripts : public AchievementTrigger {
public:
    void Start() override;

    static void Reflect(Fields<achivscripts>& f);
};
