/*
 * Runs the shielded Gondra as one of three modes per step: watching for a landing, holding the
 * shield, or fighting. Fighting puts the dash before the close attacks, and those before walking.
 * The hit hooks drive the shield from outside the step: BeforeHit raises it or lets it absorb a
 * strike, and AfterHit drops it when a strike gets through. Modes exclude each other, so timers
 * that are counted in Fighter stand still during the other two.
 */
#include "enemies/kinds/EnemyGondraDisable.h"

#include <cmath>

#include "hero/Character.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void EnemyGondraDisable::FixedUpdate() {
    Enemy::FixedUpdate();
    float dt = Time::deltaTime();
    jumpUseDelay -= dt;
    jumpCastDelay -= dt;
    // The landing watch lasts only while this delay is above 0; if it runs out in the air, the
    // enemy starts fighting without a shockwave.
    if (jumpCastDelay > 0) {
        JumpCheck();
        return;
    }
    if (shieldActive)
        Shield();
    else
        Fighter();
}

void EnemyGondraDisable::Fighter() {
    if (BreakStage()) return;
    float dt = Time::deltaTime();
    // Once spent, the delay swings between 0 and just below it, which is why readiness is tested
    // as 0 or less.
    if (shieldDelay < 0)
        shieldDelay = 0;
    else
        shieldDelay -= dt;
    if (specialDelay > 0) specialDelay -= dt;
    if (SwingRecovery r = RecoverFromSwing(fireDelay, animationDelay, dt); r != SwingRecovery::Ready) {
        if (r == SwingRecovery::Finished) IdleInTheAir();
        return;
    }
    if (!target) return;
    Vector3 t = target->position(), p = transform()->position();
    if (isTriggered && !isFreezed) {
        float d = Vector3::Distance(t, p);
        // A hero 4 units away and half a unit higher is in reach once the cooldown is over. This
        // comes before the close attacks, so even a hero within 2 units is answered by the charge
        // first.
        if (ChargeOrDash(d < 6 && std::fabs(t.y - p.y) < 1 && disableDelay <= 0, dt)) return;
        if (d <= 2) {
            if (specialDelay <= 0)
                TriggerSpellID5();
            else if (!isSpecialFire)
                TriggerSpellID1();
            // With a special pending neither attack starts, and the enemy holds its place.
            return;
        }
    } else {
        IdleInTheAir();
    }
    if (isFreezed) {
        IdleInTheAir();
        return;
    }
    FaceToTarget();
    if (std::fabs(t.x - p.x) < 1) {
        IdleInTheAir();
        return;
    }
    Vector2 f = Facing();
    RaycastHit2D hit = OwnRay({p.x, p.y}, f, 5);
    if (hit && hit.collider->CompareTag("Ground") && Vector2::Distance(hit.point, {p.x, p.y}) <= 1.5f)
        Jump(f);
    else
        Walk(f);
}

// ---- special hit ----

void EnemyGondraDisable::TriggerSpellID5() {
    if (animationDelay <= 0 && specialDelay > 0) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    State(EnemyAnimaStates::Spell4);
    if (specialDelay > 0) return;
    State(EnemyAnimaStates::Spell4);
    Invoke("LateDamage", 0.4f);
    // Stays set until LateDamage resolves the special, so that Fighter does not start a
    // combination over it.
    isSpecialFire = true;
    specialDelay = specialRate;
    animationDelay = animationRate;
}

void EnemyGondraDisable::LateDamage() {
    // A special that comes due after the enemy left Spell4 stays pending and holds back the combination.
    if (State() != EnemyAnimaStates::Spell4) return;
    // Cleared before the ray is cast, so a miss frees the combination just as a hit does.
    isSpecialFire = false;
    Vector3 p = transform()->position();
    Vector2 f = Facing();
    // Starting half a unit ahead and running 1.8, the ray reaches 2.3 units from the enemy's
    // centre.
    RaycastHit2D hit = OwnRay({p.x + 0.5f * f.x, p.y}, f, 1.8f);
    if (!hit || !hit.collider->CompareTag("Character")) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    PlayShot("Spell1", true);
    if (Character* hero = hit.collider->gameObject()->GetComponent<Character>()) {
        hero->CutHealth(int(specialDamage * GetBuffValue(EnemyBuffs::Damage)), true);
        if (Hard()) hero->SetStun(5);
    }
}

// ---- shield ----

void EnemyGondraDisable::TriggerSpellID2() {
    Vector2 f = Facing();
    if (shieldObj) {
        Vector3 p = transform()->position();
        shieldObj->transform()->SetPosition({p.x + 0.5f * f.x, p.y, p.z});
        shieldObj->transform()->SetLocalScale({f.x, 1, 1});
    }
    // Only the picture waits 0.2 s; the shield absorbs strikes from the moment shieldActive is set
    // below.
    Invoke("LateShield", 0.2f);
    shieldActive = true;
    shieldDelay = shieldFullDelay;
    shieldTime = shieldFullTime;
    State(EnemyAnimaStates::Spell5);
}

void EnemyGondraDisable::LateShield() {
    if (!shieldObj) return;
    shieldObj->gameObject()->SetActive(true);
    shieldObj->Play("Shield", 0, 0);
}

void EnemyGondraDisable::Shield() {
    shieldTime -= Time::deltaTime();
    if (shieldTime > 0)
        State(EnemyAnimaStates::Spell5);
    else
        ShieldBreak();
}

void EnemyGondraDisable::ShieldBreak() {
    shieldActive = false;
    // The cooldown is set again here, so its 20 s by default count from the end of the shield and
    // not from its raising.
    shieldDelay = shieldFullDelay;
    shieldTime = 0;
    if (shieldObj) shieldObj->gameObject()->SetActive(false);
}

// The dash shrugs off strikes and plain stuns; a stun with a named push reaches it even then and leaves
// its charge running.
bool EnemyGondraDisable::AcceptsHit(const Hit& hit) const {
    // A strike needs an active hero because BeforeHit reads the hero's position without checking
    // for null.
    if (hit.Strike()) return Character::activeCharacter && !DashRunning();
    return !(hit.Stun() && !hit.force) || !DashRunning();
}

void EnemyGondraDisable::BeforeHit(Hit& hit) {
    if (hit.Stun() && !hit.force) {
        // A plain stun breaks a charge that is only partly built, which also restarts the dash
        // cooldown; one not begun or already full is left alone.
        if (disableChargeDelay != 0 && disableChargeDelay < disableChargeTime) DisableSpellID3();
        return;
    }
    if (!hit.Strike()) return;
    if (shieldDelay <= 0 && stunTime <= 0) {
        TriggerSpellID2();
        // The strike that raises the shield is absorbed whichever side it came from; the side
        // matters only for later ones.
        hit.absorbed = true;
        return;
    }
    if (!shieldActive) return;
    float hx = Character::activeCharacter->transform()->position().x, x = transform()->position().x;
    // facedRight stands for facing negative x. With the flag set and the enemy at x 5, a hero at 3
    // is in front and is absorbed, while one at 7 gets through and breaks the shield.
    bool inFront = facedRight ? hx <= x : hx > x;
    if (inFront) {
        Invoke("LateShield", 0.2f);
        hit.absorbed = true;
    }
}

void EnemyGondraDisable::AfterHit(const Hit& hit) {
    if (hit.Strike() && !hit.absorbed && shieldActive) ShieldBreak();  // struck from behind
}

// ---- landing ----

void EnemyGondraDisable::JumpCheck() {
    if (!isGrounded) {
        State(EnemyAnimaStates::Spell2);
        return;
    }
    jumpCastDelay = 0;
    jumpEarthRate = 1;
    jumpUseDelay = jumpUseTime;
    // Saved before the first ring because the later ones spread from this point while the enemy is
    // already free to move.
    stayPos = transform()->position();
    EarthVolume();
}

void EnemyGondraDisable::DisableReaction(Character* character) {
    if (!character) return;
    // The stun is kept for the hard difficulty, but the upward push applies on any.
    if (Hard()) character->SetStun(5);
    if (character->physics) character->physics->AddForce({0, 10}, ForceMode2D::Impulse);
}

void EnemyGondraDisable::Reflect(Fields<EnemyGondraDisable>& f) {
    f.Base<Enemy>();
    // Also registers this class's specialDamage, specialRate and specialDelay, which the template
    // detects at compile time, so they are not repeated below.
    ReflectCombination(f);
    f.State("isSpecialFire", &EnemyGondraDisable::isSpecialFire);
    f("shieldObj", &EnemyGondraDisable::shieldObj);
    f("shieldFullTime", &EnemyGondraDisable::shieldFullTime);
    f("shieldFullDelay", &EnemyGondraDisable::shieldFullDelay);
    f("shieldDelay", &EnemyGondraDisable::shieldDelay);
    f("shieldTime", &EnemyGondraDisable::shieldTime);
    f("shieldActive", &EnemyGondraDisable::shieldActive);
    ReflectDisable(f);
    ReflectJump(f);
    f.Method("TriggerSpellID5", &EnemyGondraDisable::TriggerSpellID5);
    f.Method("LateDamage", &EnemyGondraDisable::LateDamage);
    f.Method("TriggerSpellID2", &EnemyGondraDisable::TriggerSpellID2);
    f.Method("LateShield", &EnemyGondraDisable::LateShield);
    f.Method("ShieldBreak", &EnemyGondraDisable::ShieldBreak);
}
REGISTER_COMPONENT(EnemyGondraDisable);
