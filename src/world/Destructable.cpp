#include "world/Destructable.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

void Destructable::Reflect(Fields<Destructable>& f) { f("health", &Destructable::health); }
REGISTER_COMPONENT(Destructable);
