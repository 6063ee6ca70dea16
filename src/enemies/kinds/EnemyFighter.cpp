/*
 * Steps a melee enemy through waiting, striking and hopping closer. A physics step runs the shared
 * enemy work first and, unless BreakStage ends it, waits out a running strike, starts a new one
 * within 2 units or moves toward the target. The two delays keep a strike from being restarted or
 * walked over too early.
 */
#include "enemies/kinds/EnemyFighter.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void EnemyFighter::FixedUpdate() {
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    Fighter();
}

void EnemyFighter::Fighter() {
    if (!isTriggered || isFreezed) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    FaceToTarget();
    float dt = Time::deltaTime();
    // Both delays fall only while the enemy is woken and not frozen, so a freeze pauses them.
    fireDelay -= dt;
    animationDelay -= dt;
    if (animationDelay > 0) {
        if (!StandartAnims()) return;  // the strike is playing
        // Another animation has taken over from the strike, so the rest of its wait is dropped.
        animationDelay = 0;
    }
    if (!target) return;
    Vector3 t = target->position(), p = transform()->position();
    FaceToTarget();
    if (Vector3::Distance(t, p) <= 2 && fireDelay <= 0) {
        TriggerSpellID2();
        return;
    }
    if (IdleWhenLevelWith(t.x - p.x, 1)) return;
    StepToward(facedRight ? Vector2{-1, 0} : Vector2{1, 0}, true);
}

void EnemyFighter::TriggerSpellID2() {
    SwingMelee(fireDelay, animationDelay, fireRate, animationRate, "Spell01", strikeDelay);
}

void EnemyFighter::LateDamage() { LandMeleeStrike("Spell01", fireDamage); }

void EnemyFighter::Reflect(Fields<EnemyFighter>& f) {
    f.Base<Enemy>();
    f("fireDamage", &EnemyFighter::fireDamage);
    f("fireRate", &EnemyFighter::fireRate);
    f("fireDelay", &EnemyFighter::fireDelay);
    f("animationRate", &EnemyFighter::animationRate);
    f("animationDelay", &EnemyFighter::animationDelay);
    f("immortal", &EnemyFighter::immortal);
    f("strikeDelay", &EnemyFighter::strikeDelay);
    f.Method("TriggerSpellID2", &EnemyFighter::TriggerSpellID2);
    f.Method("LateDamage", &EnemyFighter::LateDamage);
}
REGISTER_COMPONENT(EnemyFighter);
