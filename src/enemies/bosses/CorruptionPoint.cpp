/*
 * Registers a component with no behaviour or reflected fields.
 */
#include "enemies/bosses/CorruptionPoint.h"

#include "platform/core/Reflect.h"

void CorruptionPoint::Reflect(Fields<CorruptionPoint>&) {}
REGISTER_COMPONENT(CorruptionPoint);
