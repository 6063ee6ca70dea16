/*
 * Registers the marker component, with no fields to read.
 */
#include "world/SecretCatch.h"

#include "platform/core/Reflect.h"

void SecretCatch::Reflect(Fields<SecretCatch>& /*f*/) {}
REGISTER_COMPONENT(SecretCatch);
