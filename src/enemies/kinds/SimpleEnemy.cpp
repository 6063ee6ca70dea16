/*
 * Waits out a charge, then hands its buffs to the enemies around it and starts the charge again.
 * FixedUpdate owns the timer and Cast does the walk over the shared enemy registry.
 */
#include "enemies/kinds/SimpleEnemy.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

void SimpleEnemy::FixedUpdate() {
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    if (usableBuffs.empty()) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    if (chargeDelay > 0) {
        // Steps stopped by BreakStage do not count toward the charge.
        chargeDelay = std::max(0.f, chargeDelay - Time::deltaTime());
        State(EnemyAnimaStates::Idle);
        return;
    }
    Cast();
}

void SimpleEnemy::Cast() {
    chargeDelay = chargeRate;
    // Lasts a single step while chargeRate is above 0, since the next one sets Idle again.
    State(EnemyAnimaStates::Spell1);
    Vector3 here = transform()->position();
    // A copy: a receiver's heal may not change the registry, but the walk should not depend on it.
    std::vector<Ref<Enemy>> registry = allEnemies;
    for (const Ref<Enemy>& ref : registry) {
        Enemy* other = ref.get();
        // Skips dead references and the caster itself, which is in the registry too.
        if (!other || other->gameObject() == gameObject()) continue;
        Vector3 there = other->transform()->position();
        // Depth is ignored, and an enemy exactly at chargeDistance still gets the buffs.
        if (Vector2::Distance({here.x, here.y}, {there.x, there.y}) > chargeDistance) continue;
        GiveBuffs(*other, usableBuffs);
    }
}

void SimpleEnemy::Reflect(Fields<SimpleEnemy>& f) {
    f.Base<Enemy>();
    f("fireRate", &SimpleEnemy::fireRate);
    f("fireDelay", &SimpleEnemy::fireDelay);
    f("animationRate", &SimpleEnemy::animationRate);
    f("animationDelay", &SimpleEnemy::animationDelay);
    f("chargeRate", &SimpleEnemy::chargeRate);
    f("chargeDelay", &SimpleEnemy::chargeDelay);
    f("chargeDistance", &SimpleEnemy::chargeDistance);
    f("usableBuffs", &SimpleEnemy::usableBuffs);
}
REGISTER_COMPONENT(SimpleEnemy);
