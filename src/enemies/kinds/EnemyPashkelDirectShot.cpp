/*
 * Fires bullets to the left or right from a fixed place on a timer. FixedUpdate runs two clocks:
 * cooldownDelay decides when TriggerSpellID1 starts a shot, and actionDelay with the triggered
 * flag decides when its pose ends. The bullet itself leaves later, in LateAttack, if the pose is
 * still playing.
 */
#include "enemies/kinds/EnemyPashkelDirectShot.h"

#include "enemies/AbstractBullet.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void EnemyPashkelDirectShot::FixedUpdate() {
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    const float dt = Time::deltaTime();
    actionDelay -= dt;
    cooldownDelay -= dt;
    // triggered makes this run once per shot, as actionDelay stays negative afterwards. With both
    // times at 1 the two clocks end together; this step closes the pose and the next one fires.
    if (actionDelay < 0 && triggered) {
        triggered = false;
        State(EnemyAnimaStates::Idle);
        SetAnimation("Idle");
        return;
    }
    if (cooldownDelay < 0 && isTriggered && !isFreezed) {
        FaceToTarget();
        TriggerSpellID1();
        return;
    }
    State(EnemyAnimaStates::Idle);
}

void EnemyPashkelDirectShot::TriggerSpellID1() {
    State(EnemyAnimaStates::Spell1);
    SetAnimation("Spell1");
    triggered = true;
    actionDelay = actionTime;
    cooldownDelay = cooldownTime;
    // handPush has to stay below actionTime (0.5 against 1 by default), because the end of the
    // pose switches to Idle and LateAttack then gives up.
    Invoke("LateAttack", handPush);
}

void EnemyPashkelDirectShot::LateAttack() {
    if (!IsAnimation("Spell1") || !bulletPreff) return;
    // The muzzle follows the side faced at release; without one the bullet starts from the enemy's
    // own position.
    Transform* muzzle = facedRight ? rightPoint.get() : leftPoint.get();
    Vector3 from = muzzle ? muzzle->position() : transform()->position();
    // Up axis to -x when the hero is on the left, to +x otherwise.
    GameObject* go = Instantiate(bulletPreff, from, Quaternion::Euler(0, 0, facedRight ? 90.f : -90.f));
    if (!go) return;
    // A template may carry several bullets, and each gets the full buffed damage, not a share of
    // it.
    for (AbstractBullet* shot : go->GetComponents<AbstractBullet>())
        shot->SetDamage(GetBuffValue(EnemyBuffs::Damage) * float(damage));
}

void EnemyPashkelDirectShot::Reflect(Fields<EnemyPashkelDirectShot>& f) {
    f.Base<Enemy>();
    f("damage", &EnemyPashkelDirectShot::damage);
    f("actionTime", &EnemyPashkelDirectShot::actionTime);
    f("actionDelay", &EnemyPashkelDirectShot::actionDelay);
    f("cooldownTime", &EnemyPashkelDirectShot::cooldownTime);
    f("cooldownDelay", &EnemyPashkelDirectShot::cooldownDelay);
    f("handPush", &EnemyPashkelDirectShot::handPush);
    f.State("triggered", &EnemyPashkelDirectShot::triggered);
    f("bulletPreff", &EnemyPashkelDirectShot::bulletPreff);
    f("leftPoint", &EnemyPashkelDirectShot::leftPoint);
    f("rightPoint", &EnemyPashkelDirectShot::rightPoint);
    f.Method("TriggerSpellID1", &EnemyPashkelDirectShot::TriggerSpellID1);
    f.Method("LateAttack", &EnemyPashkelDirectShot::LateAttack);
}
REGISTER_COMPONENT(EnemyPashkelDirectShot);
