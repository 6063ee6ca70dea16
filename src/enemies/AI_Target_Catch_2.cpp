/*
 * Wakes or freezes an enemy by its distance to the target, with a limit on the height between them
 * for the first waking. Without a target it takes the active hero.
 */
#include "enemies/AI_Target_Catch_2.h"

#include <cmath>

#include "hero/Hero.h"
#include "platform/core/Reflect.h"

void AI_Target_Catch_2::FixedUpdate() {
    if (triggerZone && !triggerZone->isTriggered) return;
    if (!target) {
        Character* hero = Hero::Active();
        if (!hero) return;
        target = Hero::TransformOf(hero);
    }
    if (!enemy) return;
    Vector3 a = enemy->transform()->position(), b = target->position();
    float d = Vector2::Distance({a.x, a.y}, {b.x, b.y});
    // Beyond three times `distance` the enemy is always frozen, triggered or not; a `distance` of
    // 2 freezes past 6.
    if (d > distance * 3) {
        enemy->Freeze();
        return;
    }
    // An enemy not yet triggered needs the target within 1 of its own height; a triggered one is
    // woken at any height. If neither holds, its state is left as it is.
    if (std::fabs(a.y - b.y) < 1 || enemy->isTriggered) {
        enemy->Unfreeze();
        enemy->SetTriggered();
    }
}

void AI_Target_Catch_2::Reflect(Fields<AI_Target_Catch_2>& f) {
    f("enemy", &AI_Target_Catch_2::enemy);
    f("distance", &AI_Target_Catch_2::distance);
    f("triggerZone", &AI_Target_Catch_2::triggerZone);
}
REGISTER_COMPONENT(AI_Target_Catch_2);
