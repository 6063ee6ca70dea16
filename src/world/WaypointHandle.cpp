/*
 * Registers the marker's fields; the platform's full type is included because the header only
 * forward-declares it.
 */
#include "world/WaypointHandle.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "world/WalkablePlatform.h"

void WaypointHandle::Reflect(Fields<WaypointHandle>& f) {
    f("target", &WaypointHandle::target);
    f("ID", &WaypointHandle::ID);
}
REGISTER_COMPONENT(WaypointHandle);
