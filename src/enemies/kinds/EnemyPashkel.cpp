/*
 * Alternates between casting on the enemies around it and walking up to the hero to strike. The
 * stunned timer is the switch: above 0 FixedUpdate runs Fighter and counts it down, otherwise Mage
 * runs. Mage sets it when a cast served nobody, and BeforeHit sets it on a stun. The strike goes
 * from TriggerSpellID2 through the base class's swing to LateDamage.
 */
#include "enemies/kinds/EnemyPashkel.h"

#include <algorithm>

#include "hero/Character.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void EnemyPashkel::FixedUpdate() {
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    if (stunned > 0) {
        Fighter();
        // With useSlow the melee spell passes ten times faster: the 5 set by Mage lasts 0.5 s and
        // the 15 set by a stun 1.5 s.
        stunned -= Time::deltaTime() * (useSlow ? 10.f : 1.f);
    } else {
        Mage();
    }
}

void EnemyPashkel::CastPose() {
    if (!isGrounded) return;
    State(EnemyAnimaStates::Spell4);
    // Called on each step of the charge, so the clip is started only when it is not already the
    // current one; otherwise it would keep restarting.
    PlayUnlessCurrent("Shield Buff");
}

void EnemyPashkel::Mage() {
    if (!isTriggered || isFreezed) {
        if (isGrounded) {
            State(EnemyAnimaStates::Idle);
            PlayUnlessCurrent("Idle");
        }
        return;
    }
    // With neither buffs nor the slow there is nothing to cast, and returning here keeps the empty
    // cast below from sending him into melee.
    if (usableBuffs.empty() && !useSlow) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    if (chargeDelay > 0) {
        chargeDelay = std::max(0.f, chargeDelay - Time::deltaTime());
        CastPose();
        return;
    }
    int served = 0;
    // Slowing the hero counts as serving somebody, so with the hero in range he goes on casting
    // even with no enemy to buff.
    if (useSlow && Slower()) served = 1;
    if (!usableBuffs.empty()) {
        int buffed = 0;
        Vector3 p = transform()->position();
        // Walks a copy, as a buff given may change the registry during the loop.
        std::vector<Ref<Enemy>> enemies = allEnemies;
        for (const Ref<Enemy>& ref : enemies) {
            Enemy* e = ref.get();
            if (!e || (e == this && !buffSelf)) continue;
            Vector3 q = e->transform()->position();
            if (Vector2::Distance({q.x, q.y}, {p.x, p.y}) > chargeDistance) continue;
            // A full allowance ends the cast as a full walk would: the charge re-arms below.
            if (chargeCount >= 1 && buffed >= chargeCount) break;
            // Counted only after the range test, so distant enemies do not use up chargeCount. A
            // chargeCount below 1 sets no limit.
            ++buffed;
            GiveBuffs(*e, usableBuffs);
            ++served;
        }
    }
    if (served > 0) {
        chargeDelay = chargeRate;
        CastPose();
    } else {
        // chargeDelay is left at 0, so once these 5 have run out he tries a cast at once instead
        // of charging first.
        stunned = 5;
    }
}

// Slows the active hero if he is within distSlow and reports whether he did. The effect is
// optional: it is attached to the hero at his origin, and without it the slow still counts.
bool EnemyPashkel::Slower() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return false;
    Vector3 h = hero->transform()->position(), p = transform()->position();
    if (Vector2::Distance({h.x, h.y}, {p.x, p.y}) > distSlow) return false;
    hero->slowRate = slowDebuffTime;
    if (slowEffect)
        if (GameObject* fx = Instantiate(slowEffect, hero->transform()))
            fx->transform()->SetLocalPosition({0, 0, 0});
    return true;
}

void EnemyPashkel::Fighter() {
    if (!isTriggered || isFreezed) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return;
    }
    const float dt = Time::deltaTime();
    // Both timers may fall below 0; the tests below only ask whether they are still positive.
    fireDelay2 -= dt;
    animationDelay2 -= dt;
    // The swing's animation holds him in place, unless StandartAnims() shows that he has already
    // left it.
    if (animationDelay2 > 0) {
        if (!StandartAnims()) return;
        animationDelay2 = 0;
    }
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    Vector3 h = hero->transform()->position(), p = transform()->position();
    facedRight = h.x < p.x;
    if (sp) sp->flipX = facedRight;
    // In reach but still cooling down, he falls through to the approach and closes in until the
    // hero is within 0.5 horizontally.
    if (Vector2::Distance({h.x, h.y}, {p.x, p.y}) <= 1.2f && fireDelay2 <= 0) {
        TriggerSpellID2();
        return;
    }
    if (IdleWhenLevelWith(h.x - p.x, 0.5f)) return;
    StepToward(facedRight ? Vector2{-1, 0} : Vector2{1, 0});
}

// Hands the swing to the base class with this kind's own timers and rates. The animation name must
// match the one LateDamage passes.
void EnemyPashkel::TriggerSpellID2() {
    SwingMelee(fireDelay2, animationDelay2, fireRate2, animationRate2, "Spell1", damageTime);
}

void EnemyPashkel::LateDamage() { LandMeleeStrike("Spell1", fireDamage2); }

void EnemyPashkel::LateDamage____() { LandRayStrike("Spell1", fireDamage2); }

// True only in the casting mode: awake, not frozen and with the melee timer run out.
bool EnemyPashkel::CanSpawnEnemy() { return !isFreezed && isTriggered && stunned <= 0; }

// A fresh stun barely holds him; one within 15 s of the last holds fully.
void EnemyPashkel::BeforeHit(Hit& hit) {
    if (!hit.Stun()) return;
    // Tested before the timer is set, or no stun would count as fresh. A fresh stun of 2 s becomes
    // 0.2 s. The timer also runs after a cast that served nobody, so a stun during that walk keeps
    // its full time.
    if (stunned <= 0) hit.time /= 10;
    stunned = 15;
}

void EnemyPashkel::Reflect(Fields<EnemyPashkel>& f) {
    f.Base<Enemy>();
    f("stunned", &EnemyPashkel::stunned);
    f("buffSelf", &EnemyPashkel::buffSelf);
    f("chargeCount", &EnemyPashkel::chargeCount);
    f("chargeRate", &EnemyPashkel::chargeRate);
    f("chargeDelay", &EnemyPashkel::chargeDelay);
    f("chargeDistance", &EnemyPashkel::chargeDistance);
    f("usableBuffs", &EnemyPashkel::usableBuffs);
    f("fireDamage2", &EnemyPashkel::fireDamage2);
    f("fireRate2", &EnemyPashkel::fireRate2);
    f("fireDelay2", &EnemyPashkel::fireDelay2);
    f("animationRate2", &EnemyPashkel::animationRate2);
    f("animationDelay2", &EnemyPashkel::animationDelay2);
    f("damageTime", &EnemyPashkel::damageTime);
    f("useSlow", &EnemyPashkel::useSlow);
    f("delaySlow", &EnemyPashkel::delaySlow);
    f("timeSlow", &EnemyPashkel::timeSlow);
    f("distSlow", &EnemyPashkel::distSlow);
    f("slowEffect", &EnemyPashkel::slowEffect);
    f("slowDebuffTime", &EnemyPashkel::slowDebuffTime);
    f.Method("TriggerSpellID2", &EnemyPashkel::TriggerSpellID2);
    f.Method("LateDamage", &EnemyPashkel::LateDamage);
    f.Method("LateDamage____", &EnemyPashkel::LateDamage____);
}
REGISTER_COMPONENT(EnemyPashkel);
