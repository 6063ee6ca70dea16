/*
 * Runs a three-step melee chain on three timers: the running step, the cooldown between presses
 * and the window for chaining. TriggerOn picks the step, and the derived StartStep can use
 * BeginStep to set the pose and schedule the strike. FixedUpdate counts the timers down and asks
 * the hero to end the spell once the step's time is over.
 */
#include "hero/spells/ComboSpell.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void ComboSpell::Reflect(Fields<ComboSpell>& f) {
    f.Base<CharSpell>();
    f.State("fireCount", &ComboSpell::fireCount);
    f("skipTime", &ComboSpell::skipTime);
    f.State("skipDelay", &ComboSpell::skipDelay);
    f.State("attackDelay", &ComboSpell::attackDelay);
    f("cooldown", &ComboSpell::cooldown);
    f.State("cooldownDelay", &ComboSpell::cooldownDelay);
    f.State("triggered", &ComboSpell::triggered);
}

void ComboSpell::TriggerOn() {
    // Energy is only tested here, not spent.
    if (triggered || attackDelay > 0 || cooldownDelay > 0 || !owner || !owner->grounded() ||
        owner->energy() < energyUsage)
        return;
    owner->CallBackSpell(this);
    triggered = true;
    cooldownDelay = cooldown;
    // The window has lapsed, so the chain restarts. With the defaults, a press from 0.5 to 1
    // second after the last one continues it, provided the step has ended.
    if (skipDelay <= 0) {
        fireCount = 0;
        skipDelay = skipTime;
        fireCount = 1;
        StartStep(1);
        return;
    }
    skipDelay = skipTime;
    if (fireCount == 1) {
        fireCount = 2;
        StartStep(2);
    } else if (fireCount == 2) {
        fireCount = 3;
        StartStep(3);
    } else {
        fireCount = 1;
        StartStep(1);
    }
}

void ComboSpell::BeginStep(Character::CharacterState state, const std::string& animation,
                           const std::string& strike, float delay, float attackTime) {
    owner->SetState(state);
    owner->SetAnimation(animation);
    // The strike is called by name later, so BreakAll can still cancel it.
    Invoke(strike, delay);
    attackDelay = attackTime;
}

void ComboSpell::FixedUpdate() {
    const float dt = Time::deltaTime();
    skipDelay -= dt;
    attackDelay -= dt;
    cooldownDelay -= dt;
    CountDown(dt);
    if (attackDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void ComboSpell::TriggerOff() {
    // An early release is ignored; FixedUpdate ends the step instead.
    if (attackDelay > 0) return;
    BreakAll();
}

// The chain position, window and cooldown are kept, so a broken step can still be followed by the
// next.
void ComboSpell::BreakAll() {
    triggered = false;
    attackDelay = 0;
    CancelInvoke();
    CharSpell::TriggerOff();
}
