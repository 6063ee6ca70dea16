#pragma once
#include <string>

#include "platform/core/ReflectDecl.h"

// The logical actions gameplay asks for; each name is also the prefix of its stored bindings.
enum class KeyCodeID : int {
    Jump = 0,
    RunLeft = 1,
    RunRight = 2,
    Spell01 = 3,
    Spell02 = 4,
    Spell03 = 5,
    Spell04 = 6,
    Menu = 7,
    Baggage = 8,
    None = 9,
};

REFLECT_ENUM(KeyCodeID, Jump, RunLeft, RunRight, Spell01, Spell02, Spell03, Spell04, Menu, Baggage, None);

// "Jump" for KeyCodeID::Jump; "None" for a value outside the table.
const char* KeyCodeIDName(KeyCodeID id);
