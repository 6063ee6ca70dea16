/*
 * Declares a delayed throw spell, keeping its tunable times and hand points beside the running
 * state of the cast.
 */
#pragma once
#include "hero/spells/CharSpell.h"
#include "platform/core/Resources.h"

// A pike thrown from the hand, also in the air.
class PikeThrow : public CharSpell {
public:
    float attackTime = 1;
    // Runs on below zero; a new cast needs it at zero or less.
    float attackDelay = 0;
    float throwDelay = 1;
    Ref<Transform> rightPoint;
    Ref<Transform> leftPoint;
    Template pikePref;
    bool triggered = false;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;
    void LateThrow();

    static void Reflect(Fields<PikeThrow>& f);

protected:
    void FixedUpdate() override;
};
