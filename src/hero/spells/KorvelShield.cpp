#include "hero/spells/KorvelShield.h"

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
    if (triggered || shieldDelay > 0 || cooldownDelay > 0 || !owner || !owner->grounded() ||
        owner->energy() < energyUsage)
        return;
    owner->CallBackSpell(this);
    owner->CutEnergy(energyUsage);
    triggered = true;
    shieldDelay = shieldTime;
    cooldownDelay = cooldownShield;
    owner->SetSound(0, "ShieldActive", false, 0);
    if (shield) shield->gameObject()->SetActive(true);
    owner->SetState(Character::CharacterState::SpellID1);
    owner->SetAnimation("Spell 2");
}

void KorvelShield::FixedUpdate() {
    const float dt = Time::deltaTime();
    shieldDelay -= dt;
    cooldownDelay -= dt;
    damageDelay -= dt;
    if (damageDelay <= 0 && triggered) {
        DamageTicks(damage);
        damageDelay = damageTime;
    }
    ShowCooldown();
    if (shieldDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void KorvelShield::TriggerOff() { BreakAll(); }

void KorvelShield::BreakAll() {
    shieldDelay = 0;
    triggered = false;
    CancelInvoke();
    if (owner) owner->SetState(Character::CharacterState::Idle);
    if (shield) shield->gameObject()->SetActive(false);
    CharSpell::TriggerOff();
}
