/*
 * Steers an enemy along a list of waypoints by changing its target. Start sends it to the first
 * one; after that each marker call picks the neighbour of the calling marker, in the direction
 * held by `inverted`.
 */
#include "enemies/AIWaypoints.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

void AIWaypoints::Start() {
    if (enemy && !waypoints.empty()) {
        enemy->Unfreeze();
        enemy->SetTarget(waypoints[0].get());
        return;
    }
    // Removes only this component, not the object it sits on.
    Destroy(this);
}

void AIWaypoints::HandleWaypointCall(int markerID) {
    int count = int(waypoints.size());
    // With three waypoints, marker 2 gives 3, past the end: a cycled route turns round and the
    // next call from marker 2 gives 1, while an uncycled one stays at 2.
    int next = inverted ? markerID - 1 : markerID + 1;
    if (next >= count) {
        if (cycled) {
            // Turns round; the enemy keeps its present target until the next marker call.
            inverted = true;
            return;
        }
        next = count - 1;
    }
    if (next < 0) {
        if (cycled) {
            inverted = false;
            return;
        }
        next = 1;
    }
    // A route of one waypoint has no index 1.
    if (next >= count) next = count - 1;
    // Reached with an empty list, where the clamp above gives -1.
    if (next < 0) return;
    ID = next;
    if (!enemy) enemy = GetComponent<Enemy>();
    if (!enemy) {
        Destroy(this);
        return;
    }
    enemy->SetTarget(waypoints[size_t(ID)].get());
}

void AIWaypoints::Reflect(Fields<AIWaypoints>& f) {
    f("enemy", &AIWaypoints::enemy);
    f("cycled", &AIWaypoints::cycled);
    f("waypoints", &AIWaypoints::waypoints);
    f("ID", &AIWaypoints::ID);
    f("inverted", &AIWaypoints::inverted);
}
REGISTER_COMPONENT(AIWaypoints);
