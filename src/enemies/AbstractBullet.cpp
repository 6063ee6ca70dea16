#include "enemies/AbstractBullet.h"

#include "platform/core/Reflect.h"

void AbstractBullet::Reflect(Fields<AbstractBullet>&) {}
REGISTER_COMPONENT(AbstractBullet);
