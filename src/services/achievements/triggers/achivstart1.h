/*
 * Declares a Start-driven trigger with no fields, so it cannot tell whether achivyklonstart has
 * reported too.
 */
#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Counts the whirlwind level's start.
class achivstart1 : public AchievementTrigger {
public:
    void Start() override;

    static void Reflect(Fields<achivstart1>& f);
};
