#include "hero/CharChoice.h"

#include "platform/core/Reflect.h"

void CharChoice::SetChar(int id) {
    if (!charChoice) return;
    charChoice->character = id == 1 ? Char::SILDRA : id == 2 ? Char::KORVEL : Char::TALVEK;
}

void CharChoice::SetDifficult(int id) {
    if (!charChoice) return;
    charChoice->difficult = id == 1 ? Difficult::HARD : Difficult::EASY;
}

void CharChoice::Awake() { charChoice = this; }

void CharChoice::Reflect(Fields<CharChoice>& f) {
    f("character", &CharChoice::character);
    f("difficult", &CharChoice::difficult);
}
REGISTER_COMPONENT(CharChoice);
