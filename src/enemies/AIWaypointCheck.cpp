/*
 * Watches one enemy from a marker's position and reports the marker's `ID` to the route on the
 * parent object. The enemy is taken from the parent itself or, failing that, from its route.
 */
#include "enemies/AIWaypointCheck.h"

#include <cmath>

#include "enemies/AIWaypoints.h"
#include "platform/core/Reflect.h"

void AIWaypointCheck::FindEnemy() {
    Transform* parent = transform()->parent();
    if (!parent) return;
    enemy = parent->gameObject()->GetComponent<Enemy>();
    // Markers usually sit under the route's own object, which names the enemy it steers.
    if (!enemy)
        if (auto* route = parent->gameObject()->GetComponent<AIWaypoints>()) enemy = route->enemy;
}

void AIWaypointCheck::Awake() { FindEnemy(); }

void AIWaypointCheck::FixedUpdate() {
    // Tried again on each step, because the route may get its enemy after this marker's Awake.
    if (!enemy) FindEnemy();
    if (!enemy) return;
    // Height is ignored. The route is called on every step the enemy spends within the limit, not
    // once per pass.
    if (std::fabs(enemy->transform()->position().x - transform()->position().x) >= 1.2f) return;
    Transform* parent = transform()->parent();
    if (!parent) return;
    if (auto* route = parent->gameObject()->GetComponent<AIWaypoints>()) route->HandleWaypointCall(ID);
}

void AIWaypointCheck::Reflect(Fields<AIWaypointCheck>& f) {
    f("enemy", &AIWaypointCheck::enemy);
    f("ID", &AIWaypointCheck::ID);
}
REGISTER_COMPONENT(AIWaypointCheck);
