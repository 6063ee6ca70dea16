/*
 * Registers Sildra as a component with Character's fields and no others.
 */
#include "hero/Sildra.h"

#include "platform/core/Reflect.h"

Sildra::Sildra() : Character() {}

void Sildra::Reflect(Fields<Sildra>& f) { f.Base<Character>(); }
REGISTER_COMPONENT(Sildra);
