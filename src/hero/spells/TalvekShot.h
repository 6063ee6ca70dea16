#pragma once
#include "hero/spells/CharSpell.h"
#include "platform/core/Resources.h"

// A meteor cast standing still; moving abandons it, and the shot it had coming is dropped without cost.
class TalvekShot : public CharSpell {
public:
    float attackTime = 1;
    float attackDelay = 0;
    float throwDelay = 1;
    Ref<Transform> rightPoint;
    Ref<Transform> leftPoint;
    Template shotPref;
    bool triggered = false;
    float exitTime = 0.2f;
    float exitDelay = 0;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;
    void LateThrow();

    static void Reflect(Fields<TalvekShot>& f);

protected:
    void FixedUpdate() override;
};
