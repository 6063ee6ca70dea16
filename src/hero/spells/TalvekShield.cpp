/*
 * Holds a guard in front of the hero that also burns. TriggerOn raises it and shows the shield;
 * after that FixedUpdate does all the work, from timers and burning to stunning, placing and the
 * final exit check.
 */
#include "hero/spells/TalvekShield.h"

#include "hero/Character.h"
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
    // A refused guard leaves before the shield is shown.
    if (!RaiseGuard()) return;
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
        // Facing left is made by a negative x scale. The whole local scale is rewritten on each
        // placing, so a size set on the shield itself does not last.
        shield->SetLocalScale({right ? 1.f : -1.f, 1, 1});
    }
    PoseGuard("Guard Air");
}

void TalvekShield::FixedUpdate() {
    const float dt = Time::deltaTime();
    CountDown(dt);
    Burn(damageDelay, damageTime, damage, dt);
    ShowCooldown();
    if (triggered) {
        StunShieldReactive();
        Place();
    }
    // Checked last, after the placing and stunning of the same step.
    ExitWhenSpent();
}

void TalvekShield::TriggerOff() { BreakAll(); }

void TalvekShield::BreakAll() { LowerGuard(shield ? shield->gameObject() : nullptr, true); }
