/*
 * Reuses the plain shot whole; its own sprite field hides the base one, so Awake lets the base run
 * first and then copies the reference.
 */
#include "legacy/BezdnaMonster.h"

#include "platform/core/Reflect.h"

namespace legacy {

void BezdnaMonster::Awake() {
    Bullet::Awake();
    sprite = Bullet::sprite;
}

void BezdnaMonster::Reflect(Fields<BezdnaMonster>& f) { f.Base<Bullet>(); }

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::BezdnaMonster, "BezdnaMonster");
