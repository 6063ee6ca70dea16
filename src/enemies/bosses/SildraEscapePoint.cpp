/*
 * Registers a component that exposes no fields to reflection.
 */
#include "enemies/bosses/SildraEscapePoint.h"

#include "platform/core/Reflect.h"

void SildraEscapePoint::Reflect(Fields<SildraEscapePoint>&) {}
REGISTER_COMPONENT(SildraEscapePoint);
