/*
 * Turns line of sight into timed shots. FixedUpdate runs the two delays and casts a ray at the
 * target; a clear view leads to TriggerSpellID1, which sets the attack state and restarts both
 * delays. The shot itself is made later and separately by LateAttack.
 */
#include "enemies/kinds/EnemyRanger.h"

#include <algorithm>
#include <cmath>

#include "enemies/AbstractBullet.h"
#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

void EnemyRanger::FixedUpdate() {
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    const float dt = Time::deltaTime();
    if (fireDelay > 0) fireDelay = std::max(0.f, fireDelay - dt);
    // The attack pose holds back the search, while fireDelay above keeps running.
    if (animationDelay > 0) {
        animationDelay = std::max(0.f, animationDelay - dt);
        return;
    }
    Vector3 t = target->position(), p = transform()->position();
    if (std::fabs(t.x - p.x) >= 1) {
        Vector2 direction = Vector2{t.x - p.x, t.y + 0.8f - p.y}.normalized();
        // The layer change must enclose the ray alone, so ShotLayer has to run before any return.
        NonShotLayer();
        RaycastHit2D hit = Physics2D::Raycast({p.x, p.y}, direction, 5);
        ShotLayer();
        if (hit.collider && hit.distance <= 5 && hit.collider->gameObject()->CompareTag("Character")) {
            FaceToTarget();
            TriggerSpellID1();
            return;
        }
    }
    State(EnemyAnimaStates::Idle);
}

void EnemyRanger::TriggerSpellID1() {
    // With fireRate 1 and animationRate 0.4, a visible hero is looked at again after 0.4 s but
    // shot at only after 1 s.
    if (fireDelay > 0) return;
    if (animationDelay <= 0) State(EnemyAnimaStates::Idle);
    State(EnemyAnimaStates::Spell1);
    Log::Info("SpellTrigger ID 1");
    fireDelay = fireRate;
    animationDelay = animationRate;
}

void EnemyRanger::LateAttack() {
    // Time has passed since the trigger, so death and the target are checked again.
    if (isDead || !bullet || !target) return;
    Vector3 p = transform()->position();
    Vector3 from{p.x + (facedRight ? -0.6f : 0.6f), p.y + 0.3f, 0};
    GameObject* go = Instantiate(bullet, from);
    if (!go) return;
    // One template may carry several bullets; each gets the same scaled damage.
    for (AbstractBullet* shot : go->GetComponents<AbstractBullet>())
        shot->SetDamage(GetBuffValue(EnemyBuffs::Damage) * fireDamage);
    Vector3 t = target->position();
    AbstractBullet::PointUpAt(go->transform(), {t.x - from.x, t.y + 0.8f - from.y});
}

void EnemyRanger::Reflect(Fields<EnemyRanger>& f) {
    f.Base<Enemy>();
    f("fireRate", &EnemyRanger::fireRate);
    f("fireDelay", &EnemyRanger::fireDelay);
    f("animationRate", &EnemyRanger::animationRate);
    f("animationDelay", &EnemyRanger::animationDelay);
    f("fireDamage", &EnemyRanger::fireDamage);
    f("bullet", &EnemyRanger::bullet);
    f.Method("TriggerSpellID1", &EnemyRanger::TriggerSpellID1);
    f.Method("LateAttack", &EnemyRanger::LateAttack);
}
REGISTER_COMPONENT(EnemyRanger);
