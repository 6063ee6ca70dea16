/*
 * Registers a component without reflected fields; `FreezingHandler` measures distances to its
 * instances.
 */
#include "world/FirepitHandler.h"

#include "platform/core/Reflect.h"

void FirepitHandler::Reflect(Fields<FirepitHandler>& /*f*/) {}
REGISTER_COMPONENT(FirepitHandler);
