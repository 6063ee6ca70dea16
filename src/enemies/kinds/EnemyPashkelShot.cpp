/*
 * Runs a caster that stands still and sends a single wave outward in timed steps. FixedUpdate
 * hands each grounded step to Ranger, which counts the timers down and starts the cast. LateAttack
 * then creates the wave after handPush seconds, and StepUpdate moves it along until its last step.
 * The cast, the wave and its hit share actionDelay, cooldownDelay and triggered, and the ways a
 * wave can end all go through DropWave. With the default values a cast starts at 0 s, the wave
 * appears at 0.6 s, moves on at about 1.6 s and is gone at about 2.6 s.
 */
#include "enemies/kinds/EnemyPashkelShot.h"

#include <algorithm>

#include "hero/Hero.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace {
// SmartMath.Percent: b as a percentage of a, 100 when a is 0.
float Percent(float a, float b) { return a == 0 ? 100.f : b / (a * 0.01f); }
}  // namespace

void EnemyPashkelShot::FixedUpdate() {
    // Stuns never outlast the step and hits start no hurt pause for this kind.
    stunTime = 0;
    takeDamageDelay = 0;
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    // The countdowns live in Ranger, so in the air the cooldown and the wave's steps stand still.
    // The change to Jump also makes a pending LateAttack give up.
    if (isGrounded) {
        Ranger();
    } else if (!IsAnimation("Jump")) {
        State(EnemyAnimaStates::Jump);
        SetAnimation("Jump");
    }
}

void EnemyPashkelShot::Ranger() {
    const float dt = Time::deltaTime();
    actionDelay -= dt;
    cooldownDelay -= dt;
    if (actionDelay > 0) {
        StepUpdate();
        return;
    }
    // Reached when actionDelay ran out before the wave took its last step, or when a hit dropped
    // the wave early.
    if (triggered) {
        triggered = false;
        SetAnimation("Idle");
        DropWave();
    }
    // isTriggered is inherited from Enemy and is separate from triggered, which marks this kind's
    // own wave as under way.
    if (!isTriggered) {
        const char* pose = isGrounded ? "Idle" : "Jump";
        State(isGrounded ? EnemyAnimaStates::Idle : EnemyAnimaStates::Jump);
        PlayUnlessCurrent(pose);
        return;
    }
    if (cooldownDelay > 0) State(EnemyAnimaStates::Idle);
    if (!isFreezed && cooldownDelay <= 0) {
        FaceToTarget();
        TriggerSpellID1();
    }
}

void EnemyPashkelShot::TriggerSpellID1() {
    State(EnemyAnimaStates::Spell5);
    SetAnimation("Spell4");
    stepCurrent = 1;
    // Both timers start with the cast, so the cooldown includes the action: by default 6 s from
    // cast to cast, not 4 + 6.
    actionDelay = actionTime;
    stepDelay = 0;
    cooldownDelay = cooldownTime;
    Invoke("LateAttack", handPush);
}

void EnemyPashkelShot::LateAttack() {
    if (!IsAnimation("Spell4")) return;
    Log::Info("Spell1");
    triggered = true;
    activeBullet = nullptr;
    bulletGraph = nullptr;
    // Without a template or a BulletHandler, triggered stays set but StepUpdate does nothing, and
    // Ranger returns to Idle once actionDelay has run out.
    if (GameObject* wave = bulletPreff ? Instantiate(bulletPreff, transform()->position()) : nullptr) {
        activeBullet = wave->GetComponent<BulletHandler>();
        bulletGraph = wave->GetComponentInChildren<SpriteRenderer>(true);
        if (activeBullet) activeBullet->shotHandler = this;
    }
    // stepDelay is still 0 from the cast, so this places the wave at its first step at once.
    StepUpdate();
}

void EnemyPashkelShot::StepUpdate() {
    if (!triggered || !activeBullet) return;
    stepDelay -= Time::deltaTime();
    if (stepDelay > 0) return;
    Transform* wave = activeBullet->transform();
    if (!bulletSprites.empty()) {
        // With stepMax 3 and four sprites, step 1 gives 33.3 % and index 1, step 2 gives index 2,
        // and step 3 gives 4, which the clamp brings down to 3.
        float p = Percent(float(stepMax), float(stepCurrent));
        int count = int(bulletSprites.size());
        int index = std::clamp(int(p * (float(count) * 0.01f)), 0, count - 1);
        if (bulletGraph) bulletGraph->sprite = bulletSprites[size_t(index)];
    }
    Vector3 s = wave->localScale();
    // The factor applies to the current scale, so it compounds with every step; 1 would keep the
    // size.
    wave->SetLocalScale({s.x * sizeMult, s.y * sizeMult, s.z * sizeMult});
    if (stepCurrent < stepMax) {
        stepDelay = stepTime;
        Vector3 anchor = pointY ? pointY->position() : transform()->position();
        // facedRight goes with negative x here. With offsetX 1 the wave stands 1 unit from the
        // anchor at step 1 and 2 units at step 2.
        float shift = offsetX * float(stepCurrent) * (facedRight ? -1.f : 1.f);
        wave->SetPosition({anchor.x + shift, anchor.y, anchor.z});
        ++stepCurrent;
        return;
    }
    triggered = false;
    actionDelay = 0;
    SetAnimation("Idle");
    DropWave();
}

void EnemyPashkelShot::OnBulletCallback(Character* character) {
    // Clearing both timers lets Ranger cast again on its next grounded step, without waiting out
    // the cooldown.
    cooldownDelay = 0;
    actionDelay = 0;
    if (character)
        Hero::CutHealth(character, int(float(attackDamage) * GetBuffValue(EnemyBuffs::Damage)), true);
    triggered = false;
    SetAnimation("Idle");
    // The effect takes its place from the wave, so it has to come before DropWave.
    if (effect && activeBullet) Instantiate(effect, activeBullet->transform()->position());
    DropWave();
}

void EnemyPashkelShot::DropWave() {
    if (activeBullet) Destroy(activeBullet->gameObject());
    activeBullet = nullptr;
    bulletGraph = nullptr;
}

// A strike or a stun breaks the running wave; an instant hit or a stun in place leaves it.
void EnemyPashkelShot::BeforeHit(Hit& hit) {
    // triggered is left set; Ranger clears it when actionDelay runs out.
    if (hit.Strike() || hit.Stun()) DropWave();
}

void EnemyPashkelShot::OnDestroyEnemy() {
    DropWave();
    Enemy::OnDestroyEnemy();
}

void EnemyPashkelShot::Reflect(Fields<EnemyPashkelShot>& f) {
    f.Base<Enemy>();
    f("attackDamage", &EnemyPashkelShot::attackDamage);
    f("actionTime", &EnemyPashkelShot::actionTime);
    f("actionDelay", &EnemyPashkelShot::actionDelay);
    f("cooldownTime", &EnemyPashkelShot::cooldownTime);
    f("cooldownDelay", &EnemyPashkelShot::cooldownDelay);
    f("stepTime", &EnemyPashkelShot::stepTime);
    f("stepDelay", &EnemyPashkelShot::stepDelay);
    f("stepCurrent", &EnemyPashkelShot::stepCurrent);
    f("stepMax", &EnemyPashkelShot::stepMax);
    f("handPush", &EnemyPashkelShot::handPush);
    f("sizeMult", &EnemyPashkelShot::sizeMult);
    f("offsetX", &EnemyPashkelShot::offsetX);
    f("pointY", &EnemyPashkelShot::pointY);
    f("effect", &EnemyPashkelShot::effect);
    f("bulletPreff", &EnemyPashkelShot::bulletPreff);
    f.State("activeBullet", &EnemyPashkelShot::activeBullet);
    f.State("bulletGraph", &EnemyPashkelShot::bulletGraph);
    f.State("triggered", &EnemyPashkelShot::triggered);
    f("bulletSprites", &EnemyPashkelShot::bulletSprites);
    f.Method("TriggerSpellID1", &EnemyPashkelShot::TriggerSpellID1);
    f.Method("LateAttack", &EnemyPashkelShot::LateAttack);
}
REGISTER_COMPONENT(EnemyPashkelShot);
