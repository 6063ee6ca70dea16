/*
 * Registers a marker component with no reflected fields or behaviour here.
 */
#include "world/IceTrigger.h"

#include "platform/core/Reflect.h"

void IceTrigger::Reflect(Fields<IceTrigger>& /*f*/) {}
REGISTER_COMPONENT(IceTrigger);
