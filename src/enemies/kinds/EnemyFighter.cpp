#include "enemies/kinds/EnemyFighter.h"

#include <cmath>

#include "hero/Character.h"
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
    fireDelay -= dt;
    animationDelay -= dt;
    if (animationDelay > 0) {
        if (!StandartAnims()) return;  // the strike is playing
        animationDelay = 0;
    }
    if (!target) return;
    Vector3 t = target->position(), p = transform()->position();
    FaceToTarget();
    if (Vector3::Distance(t, p) <= 2 && fireDelay <= 0) {
        TriggerSpellID2();
        return;
    }
    if (std::fabs(t.x - p.x) < 1) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    Vector2 side = facedRight ? Vector2{-1, 0} : Vector2{1, 0};
    switch (IsNearGround(side)) {
        case 2:
            State(EnemyAnimaStates::Idle);
            break;
        case 1:
            Jump(side);
            break;
        case 0:
            Jump(side);
            Walk(side);
            break;
        default:
            break;
    }
}

void EnemyFighter::TriggerSpellID2() {
    if (animationDelay <= 0 && fireDelay > 0) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    if (fireDelay > 0) return;
    State(EnemyAnimaStates::Spell1);
    SetAnimation("Spell01");
    Invoke("LateDamage", strikeDelay);
    fireDelay = fireRate;
    animationDelay = animationRate;
}

void EnemyFighter::LateDamage() {
    if (!IsAnimation("Spell01")) return;
    Character* hero = Character::activeCharacter.get();
    Vector3 p = transform()->position();
    Vector2 strikePoint{p.x + (facedRight ? -2.f / 3.f : 2.f / 3.f), p.y};
    if (hero) {
        Vector3 h = hero->transform()->position();
        if (Vector2::Distance({h.x, h.y}, strikePoint) <= 1) {
            hero->CutHealth(int(GetBuffValue(EnemyBuffs::Damage) * fireDamage), true);
            PlayShot("Spell1", true);
            State(EnemyAnimaStates::Idle);
            return;
        }
    }
    PlayShot("Miss", false);
    State(EnemyAnimaStates::Idle);
}

void EnemyFighter::TakeDamage(int count) {
    if (!immortal) Enemy::TakeDamage(count);
}
void EnemyFighter::TakeDamagePunch(int count) {
    if (!immortal) Enemy::TakeDamagePunch(count);
}
void EnemyFighter::TakeStun(float time, Vector2 pos) {
    if (!immortal) Enemy::TakeStun(time, pos);
}
void EnemyFighter::TakeStun(float time, Vector2 pos, float force) {
    if (!immortal) Enemy::TakeStun(time, pos, force);
}
void EnemyFighter::TakeInstantDamage(int count) {
    if (!immortal) Enemy::TakeInstantDamage(count);
}
void EnemyFighter::TakeInstaStun(float time) {
    if (!immortal) Enemy::TakeInstaStun(time);
}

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
