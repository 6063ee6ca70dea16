/*
 * Marker without data, so it reflects no fields; TargetedBullet looks for its presence.
 */
#include "enemies/IgnoreShield.h"

#include "platform/core/Reflect.h"

void IgnoreShield::Reflect(Fields<IgnoreShield>&) {}
REGISTER_COMPONENT(IgnoreShield);
