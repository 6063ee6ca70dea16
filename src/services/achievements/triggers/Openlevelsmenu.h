/*
 * Declares a trigger that acts from Start alone and keeps no state of its own.
 */
#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Counts reaching the main menu.
class Openlevelsmenu : public AchievementTrigger {
public:
    void Start() override;

    static void Reflect(Fields<Openlevelsmenu>& f);
};
