/*
 * Performs a grounded kick that stuns instead of wounding. TriggerOn schedules two calls:
 * LateSoundPunch at half of punchDelay and LatePunch at its end, which cuts the energy and stuns
 * the enemies found at the hit point. FixedUpdate runs the timers down and exits the spell when
 * attackDelay is spent.
 */
#include "hero/spells/SildraPunch.h"

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "hero/spells/MeleeStrike.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

void SildraPunch::Reflect(Fields<SildraPunch>& f) {
    f.Base<CharSpell>();
    f.Builds(MeleeStrike::kKick);
    f("attackTime", &SildraPunch::attackTime);
    f.State("attackDelay", &SildraPunch::attackDelay);
    f("punchDelay", &SildraPunch::punchDelay);
    f("stunTime", &SildraPunch::stunTime);
    f("cooldown", &SildraPunch::cooldown);
    f.State("cooldownDelay", &SildraPunch::cooldownDelay);
    f.State("triggered", &SildraPunch::triggered);
    f.Method("LatePunch", &SildraPunch::LatePunch);
    f.Method("LateSoundPunch", &SildraPunch::LateSoundPunch);
}
REGISTER_COMPONENT(SildraPunch);

void SildraPunch::TriggerOn() {
    if (triggered || attackDelay > 0 || cooldownDelay > 0 || !owner || !owner->grounded() ||
        owner->energy() < energyUsage)
        return;
    owner->CallBackSpell(this);
    triggered = true;
    attackDelay = attackTime;
    owner->SetState(Character::CharacterState::SpellID7);
    owner->SetAnimation("Pinok");
    Invoke("LatePunch", punchDelay);
    // With the default punchDelay of 1 the sound check comes at 0.5, ahead of the blow at 1.
    Invoke("LateSoundPunch", punchDelay * 0.5f);
}

void SildraPunch::LateSoundPunch() {
    if (!owner) return;
    owner->SetSound(0, "PunchMiss", false, 0.5f);
    // The hero's layer is switched just for the ray and must be switched back right after it,
    // whatever the ray finds.
    owner->NonShotLayer();
    RaycastHit2D hit = Physics2D::Raycast(Position2D(), Facing(), 2);
    owner->ShotLayer();
    if (hit && hit.collider->CompareTag("Monster") && hit.collider->gameObject()->GetComponent<Enemy>())
        owner->SetSound(0, "PunchAttack", false, 0);
}

void SildraPunch::LatePunch() {
    if (!owner) return;
    // Paid at the strike and not at the key press, so a cancelled kick is free while one that
    // meets nobody still costs.
    owner->CutEnergy(energyUsage);
    MeleeStrike::Show(*owner, MeleeStrike::kKick);
    Vector2 from = Position2D();
    // The push leads away from a point 2 below this object, which gives it lift: from (0, 0) the
    // source is (0, -2), and an enemy at (1.5, 0) is driven along (1.5, 2).
    for (Enemy* e : Enemy::GetAtPoint(MeleeStrike::HitPoint(*owner), 1))
        e->TakeStun(float(stunTime), {from.x, from.y - 2}, 12);
}

void SildraPunch::FixedUpdate() {
    const float dt = Time::deltaTime();
    attackDelay -= dt;
    cooldownDelay -= dt;
    if (attackDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void SildraPunch::TriggerOff() { BreakAll(); }

void SildraPunch::BreakAll() {
    StopSpell(triggered, attackDelay);
    CharSpell::TriggerOff();
}
