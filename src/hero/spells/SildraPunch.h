#pragma once
#include "hero/spells/CharSpell.h"

// A held kick: enemies in front are stunned and thrown up and away, without damage. Letting go of the key
// before the strike cancels it.
class SildraPunch : public CharSpell {
public:
    float attackTime = 1;
    float attackDelay = 0;
    float punchDelay = 1;
    int stunTime = 5;
    float cooldown = 0.5f;
    float cooldownDelay = 0;
    bool triggered = false;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;
    void LatePunch();
    void LateSoundPunch();

    static void Reflect(Fields<SildraPunch>& f);

protected:
    void FixedUpdate() override;
};
