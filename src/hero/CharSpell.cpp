/*
 * Exposes a spell's key and two flags to reflection and stores the hero that Character::Start
 * hands over.
 */
#include "hero/CharSpell.h"

#include "hero/Character.h"
#include "platform/core/Reflect.h"

void CharSpell::Reflect(Fields<CharSpell>& f) {
    f("keyCode", &CharSpell::keyCode);
    f("breakOnRun", &CharSpell::breakOnRun);
    f("isMagic", &CharSpell::isMagic);
}
REGISTER_COMPONENT(CharSpell);

void CharSpell::Initialize(Character* character) { owner = character; }
