#include "hero/spells/TalvekShield.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void TalvekShield::Reflect(Fields<TalvekShield>& f) {
    f.Base<GuardSpell>();
    f("damageTime", &TalvekShield::damageTime);
    f.State("damageDelay", &TalvekShield::damageDelay);
    f("damage", &TalvekShield::damage);
    f("shield", &TalvekShield::shield);
}
REGISTER_COMPONENT(TalvekShield);

void TalvekShield::TriggerOn() {
    if (triggered || shieldDelay > 0 || cooldownDelay > 0 || !owner || owner->energy() < energyUsage) return;
    owner->CallBackSpell(this);
    owner->CutEnergy(energyUsage);
    triggered = true;
    shieldDelay = shieldTime;
    cooldownDelay = cooldownShield;
    Log::Info("Shield");
    if (shield) shield->gameObject()->SetActive(true);
    Place();
}

void TalvekShield::Place() {
    if (!owner) return;
    bool right = owner->facedRight();
    if (shield) {
        if (Transform* point = right ? rightPoint.get() : leftPoint.get())
            shield->SetPosition(point->position());
        shield->SetLocalScale({right ? 1.f : -1.f, 1, 1});
    }
    if (owner->grounded()) {
        owner->SetState(Character::CharacterState::SpellID1);
        owner->SetAnimation("Guard Earch");
    } else {
        owner->SetState(Character::CharacterState::SpellID2);
        owner->SetAnimation("Guard Air");
    }
}

void TalvekShield::FixedUpdate() {
    const float dt = Time::deltaTime();
    shieldDelay -= dt;
    cooldownDelay -= dt;
    damageDelay -= dt;
    if (damageDelay <= 0 && triggered) {
        DamageTicks(damage);
        damageDelay = damageTime;
    }
    ShowCooldown();
    if (triggered) {
        StunShieldReactive();
        Place();
    }
    if (shieldDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void TalvekShield::TriggerOff() { BreakAll(); }

void TalvekShield::BreakAll() {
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
