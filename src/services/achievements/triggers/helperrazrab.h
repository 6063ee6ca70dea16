/*
 * Declares two argument-free methods that Reflect exposes by name, in place of a Start or contact
 * hook.
 */
#pragma once
#include "platform/core/ReflectDecl.h"
#include "services/achievements/triggers/AchievementTrigger.h"

// Buttons of the help-the-developers screen.
class helperrazrab : public AchievementTrigger {
public:
    void helperraz();
    void Tainik();

    static void Reflect(Fields<helperrazrab>& f);
};
