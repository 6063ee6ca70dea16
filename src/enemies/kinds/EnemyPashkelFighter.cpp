/*
 * Walks up to the hero and strikes him with one melee swing, over and over. Each step goes through
 * Fighter in a fixed order: wake and freeze check, recovery from the last swing, strike if in
 * reach, else approach. TriggerSpellID2 starts the swing and LateDamage lands it.
 */
#include "enemies/kinds/EnemyPashkelFighter.h"

#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void EnemyPashkelFighter::FixedUpdate() {
    Enemy::FixedUpdate();
    if (!BreakStage()) Fighter();
}

void EnemyPashkelFighter::Fighter() {
    if (!isTriggered || isFreezed) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    // Turning comes before the recovery check, so he keeps facing the hero while still recovering.
    FaceToTarget();
    const float dt = Time::deltaTime();
    // Anything but Ready ends the step, which roots him until the swing is over.
    if (SwingRecovery r = RecoverFromSwing(fireDelay, animationDelay, dt); r != SwingRecovery::Ready) {
        if (r == SwingRecovery::Finished && isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    Vector3 t = target->position(), p = transform()->position();
    facedRight = t.x < p.x;
    if (sp) sp->flipX = facedRight;
    // The reach of 2 is wider than the stopping gap of 1 below, so he can strike before he has
    // fully closed in.
    if (Vector3::Distance(t, p) <= 2 && fireDelay <= 0) {
        TriggerSpellID2();
        return;
    }
    if (IdleWhenLevelWith(t.x - p.x, 1)) return;
    // The direction follows from facedRight, true for a hero on the left, hence -x.
    StepToward(facedRight ? Vector2{-1, 0} : Vector2{1, 0});
}

void EnemyPashkelFighter::TriggerSpellID2() {
    SwingMelee(fireDelay, animationDelay, fireRate, animationRate, "Spell1", damageTime);
}

// Takes effect only for the "Spell1" swing, the same name that TriggerSpellID2 starts.
void EnemyPashkelFighter::LateDamage() { LandMeleeStrike("Spell1", fireDamage); }

void EnemyPashkelFighter::LateDamage______() { LandRayStrike("Spell1", fireDamage); }

void EnemyPashkelFighter::Reflect(Fields<EnemyPashkelFighter>& f) {
    f.Base<Enemy>();
    f("fireDamage", &EnemyPashkelFighter::fireDamage);
    f("fireRate", &EnemyPashkelFighter::fireRate);
    f("fireDelay", &EnemyPashkelFighter::fireDelay);
    f("animationRate", &EnemyPashkelFighter::animationRate);
    f("animationDelay", &EnemyPashkelFighter::animationDelay);
    f("damageTime", &EnemyPashkelFighter::damageTime);
    f.Method("TriggerSpellID2", &EnemyPashkelFighter::TriggerSpellID2);
    f.Method("LateDamage", &EnemyPashkelFighter::LateDamage);
    f.Method("LateDamage______", &EnemyPashkelFighter::LateDamage______);
}
REGISTER_COMPONENT(EnemyPashkelFighter);
