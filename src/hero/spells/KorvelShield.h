#pragma once
#include "hero/spells/GuardSpell.h"
#include "platform/render/SpriteRenderer.h"

// Korvel's guard: raised on the ground only, where it stands; burns what is in front of it.
class KorvelShield : public GuardSpell {
public:
    float damageTime = 0;
    float damageDelay = 0;
    int damage = 0;
    Ref<SpriteRenderer> shield;
    Vector3 freezePos;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;

    static void Reflect(Fields<KorvelShield>& f);

protected:
    void FixedUpdate() override;
};
