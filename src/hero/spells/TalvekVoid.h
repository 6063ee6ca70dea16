#pragma once
#include "hero/spells/CharSpell.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

// A void shown beside the hero, then thrown forward; letting go of the key drops it.
class TalvekVoid : public CharSpell {
public:
    float attackTime = 1;
    float attackDelay = 0;
    float throwDelay = 1;
    Ref<Transform> rightPoint;
    Ref<Transform> leftPoint;
    Template voidPref;
    Ref<GameObject> voidObject;
    Ref<Transform> voidOffsetRight;
    Ref<Transform> voidOffsetLeft;
    bool triggered = false;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;
    void LateShow();
    void LateThrow();

    static void Reflect(Fields<TalvekVoid>& f);

protected:
    void FixedUpdate() override;
};
