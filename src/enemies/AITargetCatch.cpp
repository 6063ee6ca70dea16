/*
 * Compares the distance between enemy and target on each fixed step and wakes or freezes the enemy
 * by it. Without a target it takes the active hero and keeps him.
 */
#include "enemies/AITargetCatch.h"

#include "hero/Hero.h"
#include "platform/core/Reflect.h"

void AITargetCatch::FixedUpdate() {
    // Until the zone is triggered the enemy is neither woken nor frozen.
    if (triggerZone && !triggerZone->isTriggered) return;
    if (!target) {
        Character* hero = Hero::Active();
        if (!hero) return;
        target = Hero::TransformOf(hero);
    }
    if (!enemy) return;
    Vector3 a = enemy->transform()->position(), b = target->position();
    float d = Vector2::Distance({a.x, a.y}, {b.x, b.y});
    // The limit itself still wakes: a `distance` of 2 reaches up to and including 6.
    if (d <= 3 * distance) {
        enemy->Unfreeze();
        enemy->SetTriggered();
    } else if (!dontExitTarget) {
        // With `dontExitTarget` set, an enemy once woken is not frozen again from here.
        enemy->Freeze();
    }
}

void AITargetCatch::Reflect(Fields<AITargetCatch>& f) {
    f("enemy", &AITargetCatch::enemy);
    f("target", &AITargetCatch::target);
    f("distance", &AITargetCatch::distance);
    f("dontExitTarget", &AITargetCatch::dontExitTarget);
    f("triggerZone", &AITargetCatch::triggerZone);
}
REGISTER_COMPONENT(AITargetCatch);
