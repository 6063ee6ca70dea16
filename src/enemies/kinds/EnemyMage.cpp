/*
 * Stands still and hands its usableBuffs to other enemies nearby at a fixed interval. FixedUpdate
 * counts chargeDelay down, re-arms it from chargeRate and calls Cast, which walks the shared
 * allEnemies registry. The charge is re-armed whether or not anybody was in range.
 */
#include "enemies/kinds/EnemyMage.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

void EnemyMage::FixedUpdate() {
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    if (usableBuffs.empty()) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    if (chargeDelay > 0) {
        // Clamped at 0, and the step that reaches 0 still idles; the cast comes on the next one.
        chargeDelay = std::max(0.f, chargeDelay - Time::deltaTime());
        State(EnemyAnimaStates::Idle);
        return;
    }
    chargeDelay = chargeRate;
    State(EnemyAnimaStates::Spell1);
    Cast();
}

void EnemyMage::Cast() {
    // A chargeCount of 0 or less, such as the default -1, means no limit; allowance then just runs
    // further below zero unread. With 2, the cast ends after the first two enemies in range in
    // registry order, not the two nearest.
    const bool limited = chargeCount > 0;
    int allowance = chargeCount;
    Vector3 p = transform()->position();
    // A copy: a buff taken may wake code that changes the registry.
    std::vector<Ref<Enemy>> enemies = allEnemies;
    for (const Ref<Enemy>& ref : enemies) {
        if (limited && allowance < 1) break;
        Enemy* e = ref.get();
        // Dead references in the copy are skipped, and so is the mage itself. Neither uses up the
        // allowance.
        if (!e || e == this) continue;
        Vector3 q = e->transform()->position();
        if (Vector2::Distance({q.x, q.y}, {p.x, p.y}) > chargeDistance) continue;
        GiveBuffs(*e, usableBuffs);
        --allowance;
    }
}

void EnemyMage::Reflect(Fields<EnemyMage>& f) {
    f.Base<Enemy>();
    f("chargeCount", &EnemyMage::chargeCount);
    f("chargeRate", &EnemyMage::chargeRate);
    f("chargeDelay", &EnemyMage::chargeDelay);
    f("chargeDistance", &EnemyMage::chargeDistance);
    f("usableBuffs", &EnemyMage::usableBuffs);
}
REGISTER_COMPONENT(EnemyMage);
