/*
 * Walks the monster with PatrolStep on the physics step; direction carries the heading between
 * steps, because PatrolStep reverses it in place.
 */
#include "legacy/MovebleMonster.h"

#include "legacy/Patrol.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace legacy {

// The walk begins along the object's own right axis, replacing any direction set before Start.
void MovebleMonster::Start() { direction = Vector3(transform()->right()); }

void MovebleMonster::FixedUpdate() {
    PatrolStep(*transform(), direction, speed, Time::deltaTime(), sprite.get());
}

void MovebleMonster::Reflect(Fields<MovebleMonster>& f) {
    f.Base<Monster>();
    f("speed", &MovebleMonster::speed);
    f("direction", &MovebleMonster::direction);
    f("sprite", &MovebleMonster::sprite);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::MovebleMonster, "MovebleMonster");
