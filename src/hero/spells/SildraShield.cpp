#include "hero/spells/SildraShield.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void SildraShield::Reflect(Fields<SildraShield>& f) {
    f.Base<GuardSpell>();
    f("shield", &SildraShield::shield);
    f.State("freezePos", &SildraShield::freezePos);
}
REGISTER_COMPONENT(SildraShield);

void SildraShield::TriggerOn() {
    if (triggered || shieldDelay > 0 || cooldownDelay > 0 || !owner || owner->energy() < energyUsage) return;
    owner->CallBackSpell(this);
    owner->CutEnergy(energyUsage);
    triggered = true;
    shieldDelay = shieldTime;
    cooldownDelay = cooldownShield;
    if (shield) shield->gameObject()->SetActive(true);
    Place();
}

void SildraShield::Place() {
    if (!owner) return;
    bool right = owner->facedRight();
    if (shield) {
        if (Transform* point = right ? rightPoint.get() : leftPoint.get())
            shield->transform()->SetPosition(point->position());
        shield->flipX = right;
    }
    if (owner->grounded()) {
        owner->SetState(Character::CharacterState::SpellID1);
        owner->SetAnimation("Guard Earch");
    } else {
        owner->SetState(Character::CharacterState::SpellID2);
        owner->SetAnimation("Guard air");
    }
}

void SildraShield::RefreshSpell() {
    if (triggered) Place();
    CharSpell::RefreshSpell();
}

void SildraShield::Update() {
    if (!triggered) return;
    Place();
    StunShieldReactive();
}

void SildraShield::FixedUpdate() {
    const float dt = Time::deltaTime();
    shieldDelay -= dt;
    cooldownDelay -= dt;
    HideCooldown();
    if (shieldDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void SildraShield::TriggerOff() { BreakAll(); }

void SildraShield::BreakAll() {
    shieldDelay = 0;
    triggered = false;
    CancelInvoke();
    if (owner) {
        owner->SetState(Character::CharacterState::Idle);
        owner->SetAnimation("Idle");
    }
    if (shield) shield->gameObject()->SetActive(false);
    CharSpell::TriggerOff();
}
