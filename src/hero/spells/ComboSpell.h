#pragma once
#include <string>

#include "hero/Character.h"
#include "hero/spells/CharSpell.h"

// The chaining rule the melee combos share: pressing again inside the window plays the next of three
// steps; each step strikes after a delay, and releasing the key never cuts a running step.
class ComboSpell : public CharSpell {
public:
    int fireCount = 0;
    float skipTime = 1;
    float skipDelay = 0;
    float attackDelay = 0;
    float cooldown = 0.5f;
    float cooldownDelay = 0;
    bool triggered = false;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;

    static void Reflect(Fields<ComboSpell>& f);

protected:
    // Starts chain step 1, 2 or 3.
    virtual void StartStep(int step) = 0;
    virtual void CountDown(float /*dt*/) {}
    void BeginStep(Character::CharacterState state, const std::string& animation, const std::string& strike,
                   float delay, float attackTime);
    void FixedUpdate() override;
};
