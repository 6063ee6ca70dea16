/*
 * Turns an action into the text that UIInputManager puts before "Keyboard" or "Gamepad" to form
 * its storage keys. Changing a string here makes bindings already stored under the old key go
 * unread.
 */
#include "services/input/KeyCodeID.h"

const char* KeyCodeIDName(KeyCodeID id) {
    switch (id) {
        case KeyCodeID::Jump:
            return "Jump";
        case KeyCodeID::RunLeft:
            return "RunLeft";
        case KeyCodeID::RunRight:
            return "RunRight";
        case KeyCodeID::Spell01:
            return "Spell01";
        case KeyCodeID::Spell02:
            return "Spell02";
        case KeyCodeID::Spell03:
            return "Spell03";
        case KeyCodeID::Spell04:
            return "Spell04";
        case KeyCodeID::Menu:
            return "Menu";
        case KeyCodeID::Baggage:
            return "Baggage";
        // Shares the exit with values outside the enum, so the function never returns null.
        case KeyCodeID::None:
            break;
    }
    return "None";
}
