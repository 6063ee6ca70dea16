/*
 * Answers whether a point lies in the arena: Awake stores the room in a static reference, through
 * which the static IsInArea asks the instance.
 */
#include "enemies/bosses/SildraRoom.h"

#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void SildraRoom::Awake() { sildraRoom = this; }

bool SildraRoom::IsInArea(Vector3 point) {
    SildraRoom* room = sildraRoom.get();
    return room && room->_IsInArea(point);
}

bool SildraRoom::_IsInArea(Vector3 point) const {
    Vector3 c = transform()->position();
    // Edges count and z is ignored: with maxOffset 10 and the centre at x 3, x from -7 to 13
    // passes.
    return std::fabs(point.x - c.x) <= maxOffset && std::fabs(point.y - c.y) <= maxOffset;
}

void SildraRoom::Reflect(Fields<SildraRoom>& f) { f("maxOffset", &SildraRoom::maxOffset); }
REGISTER_COMPONENT(SildraRoom);
