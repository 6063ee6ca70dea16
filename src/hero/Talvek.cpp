/*
 * Registers Talvek as a component with Character's fields and no others.
 */
#include "hero/Talvek.h"

#include "platform/core/Reflect.h"

Talvek::Talvek() : Character() {}

void Talvek::Reflect(Fields<Talvek>& f) { f.Base<Character>(); }
REGISTER_COMPONENT(Talvek);
