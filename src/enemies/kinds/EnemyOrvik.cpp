/*
 * Fights from a fixed spot with two attacks chosen by the distance to the hero. FixedUpdate sends
 * each step to Ranger or Fighter, and each has its own pair of cooldown and animation timers. Both
 * attacks start a pose first and take effect later through a delayed call that checks the pose is
 * still playing. The modes share firstPunch, which Ranger re-arms and Fighter runs down before the
 * first punch.
 */
#include "enemies/kinds/EnemyOrvik.h"

#include <algorithm>
#include <cmath>

#include "enemies/TargetedBullet.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

// Aims 0.8 above the hero's position. It reads target unchecked, so callers must know that there
// is one.
Vector3 EnemyOrvik::Aim() const {
    Vector3 t = target->position();
    return {t.x, t.y + 0.8f, t.z};
}

void EnemyOrvik::FixedUpdate() {
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    if (!isTriggered || isFreezed) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    Vector3 a = Aim(), p = transform()->position();
    float d = Vector2::Distance({a.x, a.y}, {p.x, p.y});
    // Beyond 10 Fighter runs too, but it finds the hero out of punching reach and only idles. The
    // distance is taken to the raised aim point: a hero level with the enemy and 1.9 to the side
    // is about 2.06 away and still gets Ranger.
    if (d > 2 && d <= minDistance)
        Ranger();
    else
        Fighter();
}

void EnemyOrvik::Ranger() {
    // Each step at mid range restores the full wind-up, so a hero who steps back and returns faces
    // the 2 s again.
    firstPunch = 2;
    if (!isTriggered || isFreezed) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    const float dt = Time::deltaTime();
    // Until the last shot is fully recovered the step ends here, so neither the ray nor a new shot
    // is tried.
    if (SwingRecovery r = RecoverFromSwing(fireDelay, animationDelay, dt); r != SwingRecovery::Ready) {
        if (r == SwingRecovery::Finished && isGrounded) State(EnemyAnimaStates::Spell3);
        return;
    }
    Vector3 t = target->position(), p = transform()->position();
    // No shot at a hero almost straight above or below, for example 0.6 to the side and 5 up,
    // although the distance fits.
    if (std::fabs(t.x - p.x) < 1) {
        if (isGrounded) State(EnemyAnimaStates::Spell3);
        return;
    }
    Vector3 a = Aim();
    Vector2 direction = Vector2{a.x - p.x, a.y - p.y}.normalized();
    // The two layer calls bracket the ray, and ShotLayer() must run before either way out below,
    // or the enemy would stay on the layer meant for the ray only.
    NonShotLayer();
    RaycastHit2D hit = Physics2D::Raycast({p.x, p.y}, direction, fireDistance);
    ShotLayer();
    // The collider is tested first because a ray that met nothing has none; in that case the enemy
    // just keeps its stance.
    if (hit.collider && hit.distance <= fireDistance) {
        FaceToTarget();
        TriggerSpellID1();
        return;
    }
    if (isGrounded) State(EnemyAnimaStates::Spell3);
}

void EnemyOrvik::TriggerSpellID1() {
    // In cooldown with the animation over, a call only restores the stance. Otherwise the shot
    // begins, and LateAttack releases the bullet 0.25 s into the pose.
    if (animationDelay <= 0 && fireDelay > 0) {
        State(EnemyAnimaStates::Spell3);
        return;
    }
    PlayShot("BulletShot", false);
    State(EnemyAnimaStates::Spell2);
    SetAnimation("Spell2");
    fireDelay = fireRate;
    animationDelay = animationRate;
    Invoke("LateAttack", 0.25f);
}

void EnemyOrvik::LateAttack() {
    // The pose, the template and the target are checked again because each may have changed during
    // the delay.
    if (!IsAnimation("Spell2") || !bullet || !target) return;
    Transform* muzzle = facedRight ? rightPoint.get() : leftPoint.get();
    Vector3 from = muzzle ? muzzle->position() : transform()->position();
    GameObject* go = Instantiate(bullet, from);
    if (!go) return;
    auto* shot = go->GetComponent<TargetedBullet>();
    if (shot) shot->damage = GetBuffValue(EnemyBuffs::Damage) * fireDamage;
    // The aim is taken anew at release and from the muzzle, so the bullet flies to where the hero
    // is now, not where he was when the pose began.
    Vector3 a = Aim();
    AbstractBullet::PointUpAt(go->transform(), {a.x - from.x, a.y - from.y});
}

void EnemyOrvik::Fighter() {
    if (!isTriggered || isFreezed) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    const float dt = Time::deltaTime();
    // The wind-up holds back the whole melee part, including turning toward the hero.
    if (firstPunch > 0) {
        if (isGrounded) State(EnemyAnimaStates::Spell3);
        firstPunch -= dt;
        return;
    }
    // The two timers run side by side here: animationDelay2 holds the pose while fireDelay2
    // already counts toward the next punch.
    if (fireDelay2 > 0) {
        if (StandartAnims()) {
            animationDelay2 = 0;
        } else if (animationDelay2 > 0) {
            animationDelay2 -= dt;
            if (animationDelay2 <= 0) {
                animationDelay2 = 0;
                State(EnemyAnimaStates::Idle);
            }
        }
        fireDelay2 = std::max(0.f, fireDelay2 - dt);
    }
    Vector3 t = target->position(), p = transform()->position();
    // facedRight is true when the hero is on the left, and the sprite is mirrored to match.
    facedRight = t.x < p.x;
    if (sp) sp->flipX = facedRight;
    if (Vector3::Distance(t, p) <= 2) {
        TriggerSpellID2();
        return;
    }
    if (isGrounded) State(EnemyAnimaStates::Idle);
}

void EnemyOrvik::TriggerSpellID2() {
    // Fighter calls this on each step in reach, so the punch pose is kept while its animation time
    // lasts and Idle shown for the rest of the cooldown. Only a call with the cooldown at 0 goes
    // on to schedule a punch.
    State(animationDelay2 > 0 || fireDelay2 <= 0 ? EnemyAnimaStates::Spell1 : EnemyAnimaStates::Idle);
    if (fireDelay2 > 0) return;
    State(EnemyAnimaStates::Spell1);
    Invoke("LateDamage", damageTime);
    fireDelay2 = fireRate2;
    animationDelay2 = animationRate2;
}

// The name is that of the pose set in TriggerSpellID2; change them together.
void EnemyOrvik::LateDamage() { LandMeleeStrike("Spell1", fireDamage2); }

void EnemyOrvik::Reflect(Fields<EnemyOrvik>& f) {
    f.Base<Enemy>();
    f("fireDamage", &EnemyOrvik::fireDamage);
    f("fireRate", &EnemyOrvik::fireRate);
    f("fireDelay", &EnemyOrvik::fireDelay);
    f("fireDistance", &EnemyOrvik::fireDistance);
    f("animationRate", &EnemyOrvik::animationRate);
    f("animationDelay", &EnemyOrvik::animationDelay);
    f("bullet", &EnemyOrvik::bullet);
    f("rightPoint", &EnemyOrvik::rightPoint);
    f("leftPoint", &EnemyOrvik::leftPoint);
    f("fireDamage2", &EnemyOrvik::fireDamage2);
    f("fireRate2", &EnemyOrvik::fireRate2);
    f("fireDelay2", &EnemyOrvik::fireDelay2);
    f("animationRate2", &EnemyOrvik::animationRate2);
    f("animationDelay2", &EnemyOrvik::animationDelay2);
    f("damageTime", &EnemyOrvik::damageTime);
    f("firstPunch", &EnemyOrvik::firstPunch);
    f.Method("TriggerSpellID1", &EnemyOrvik::TriggerSpellID1);
    f.Method("LateAttack", &EnemyOrvik::LateAttack);
    f.Method("TriggerSpellID2", &EnemyOrvik::TriggerSpellID2);
    f.Method("LateDamage", &EnemyOrvik::LateDamage);
}
REGISTER_COMPONENT(EnemyOrvik);
