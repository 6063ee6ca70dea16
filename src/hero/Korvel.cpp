/*
 * Registers Korvel as a component with Character's fields and no others.
 */
#include "hero/Korvel.h"

#include "platform/core/Reflect.h"

Korvel::Korvel() : Character() {}

void Korvel::Reflect(Fields<Korvel>& f) { f.Base<Character>(); }
REGISTER_COMPONENT(Korvel);
