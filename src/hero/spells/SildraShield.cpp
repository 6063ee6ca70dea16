/*
 * Keeps a raised guard on the hero's hand. TriggerOn goes on only if RaiseGuard accepts, then
 * shows the shield and places it; Update repeats the placing each frame, while FixedUpdate handles
 * the timers and the exit.
 */
#include "hero/spells/SildraShield.h"

#include "hero/Character.h"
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
    if (!RaiseGuard()) return;
    if (shield) shield->gameObject()->SetActive(true);
    Place();
}

void SildraShield::Place() {
    if (!owner) return;
    bool right = owner->facedRight();
    if (shield) {
        // A missing hand point leaves the shield where it is, but it still turns with the hero.
        if (Transform* point = right ? rightPoint.get() : leftPoint.get())
            shield->transform()->SetPosition(point->position());
        shield->flipX = right;
    }
    PoseGuard("Guard air");
}

void SildraShield::RefreshSpell() {
    // Only a raised guard is placed again; the base refresh runs either way.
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
    CountDown(dt);
    HideCooldown();
    ExitWhenSpent();
}

// Release and interruption end the guard the same way.
void SildraShield::TriggerOff() { BreakAll(); }

void SildraShield::BreakAll() { LowerGuard(shield ? shield->gameObject() : nullptr, true); }
