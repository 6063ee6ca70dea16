/*
 * Walks by the same PatrolStep as MovebleMonster, but once per frame; Start sets the heading along
 * the right axis and PatrolStep then reverses it in place.
 */
#include "legacy/Platforma.h"

#include "legacy/Patrol.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace legacy {

void Platforma::Start() { direction = Vector3(transform()->right()); }

void Platforma::Update() { PatrolStep(*transform(), direction, speed, Time::deltaTime(), sprite.get()); }

void Platforma::Reflect(Fields<Platforma>& f) {
    f.Base<Monster>();
    f("speed", &Platforma::speed);
    f("direction", &Platforma::direction);
    f("sprite", &Platforma::sprite);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Platforma, "Platforma");
