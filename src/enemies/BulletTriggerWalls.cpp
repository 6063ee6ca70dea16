/*
 * Registers an empty component that reflects no fields.
 */
#include "enemies/BulletTriggerWalls.h"

#include "platform/core/Reflect.h"

void BulletTriggerWalls::Reflect(Fields<BulletTriggerWalls>&) {}
REGISTER_COMPONENT(BulletTriggerWalls);
