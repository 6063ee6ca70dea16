/*
 * Registers a component that has no reflected fields and no behaviour.
 */
#include "world/CharacterSlow.h"

#include "platform/core/Reflect.h"

void CharacterSlow::Reflect(Fields<CharacterSlow>& /*f*/) {}
REGISTER_COMPONENT(CharacterSlow);
