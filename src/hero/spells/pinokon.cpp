/*
 * Offers the kick's impact sound as a method that can be called by name; without an owner it stays
 * silent.
 */
#include "hero/spells/pinokon.h"

#include "hero/Character.h"
#include "platform/core/Reflect.h"

void pinokon::Reflect(Fields<pinokon>& f) {
    f.Base<CharSpell>();
    f.Method("audioon", &pinokon::audioon);
}
REGISTER_COMPONENT(pinokon);

void pinokon::audioon() {
    if (owner) owner->SetSound(0, "PunchAttack", false, 0);
}
