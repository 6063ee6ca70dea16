#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Counts the whirlwind level's start (the second placement).
class achivyklonstart : public AchievementTrigger {
public:
    void Start() override;

    static void Reflect(Fields<achivyklonstart>& f);
};
