#pragma once
#include <vector>

#include "enemies/Enemy.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A patrol route: each time the enemy passes a marker it is given the next waypoint as its target.
class AIWaypoints : public Behaviour {
public:
    Ref<Enemy> enemy;
    bool cycled = false;  // back and forth instead of stopping at the last waypoint
    std::vector<Ref<Transform>> waypoints;
    int ID = 0;
    bool inverted = false;

    void HandleWaypointCall(int markerID);

    static void Reflect(Fields<AIWaypoints>& f);

protected:
    void Start() override;
};
