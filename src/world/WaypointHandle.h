#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class WalkablePlatform;

// A level editor's marker naming one waypoint of a platform; it does nothing itself.
class WaypointHandle : public Behaviour {
public:
    Ref<WalkablePlatform> target;
    int ID = 0;

    static void Reflect(Fields<WaypointHandle>& f);
};
