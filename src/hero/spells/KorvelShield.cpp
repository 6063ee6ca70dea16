/*
 * Raises a standing guard that burns enemies in front of the hero, using the timers and steps of
 * GuardSpell. Both ways of ending it, TriggerOff and BreakAll, go through the same LowerGuard
 * call.
 */
#include "hero/spells/KorvelShield.h"

#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void KorvelShield::Reflect(Fields<KorvelShield>& f) {
    f.Base<GuardSpell>();
    f("damageTime", &KorvelShield::damageTime);
    f.State("damageDelay", &KorvelShield::damageDelay);
    f("damage", &KorvelShield::damage);
    f("shield", &KorvelShield::shield);
    f.State("freezePos", &KorvelShield::freezePos);
}
REGISTER_COMPONENT(KorvelShield);

void KorvelShield::TriggerOn() {
    // Raised on the ground only.
    if (!owner || !owner->grounded() || !RaiseGuard()) return;
    owner->SetSound(0, "ShieldActive", false, 0);
    if (shield) shield->gameObject()->SetActive(true);
    owner->SetState(Character::CharacterState::SpellID1);
    owner->SetAnimation("Spell 2");
}

void KorvelShield::FixedUpdate() {
    const float dt = Time::deltaTime();
    CountDown(dt);
    // Runs before ExitWhenSpent, so a burn due on the guard's last step still lands.
    Burn(damageDelay, damageTime, damage, dt);
    ShowCooldown();
    ExitWhenSpent();
}

void KorvelShield::TriggerOff() { BreakAll(); }

void KorvelShield::BreakAll() { LowerGuard(shield ? shield->gameObject() : nullptr, false); }
