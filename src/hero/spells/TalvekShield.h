#pragma once
#include "hero/spells/GuardSpell.h"

// Talvek's guard: follows the hand, burns what stands in front of it and stuns shield-reactive enemies.
class TalvekShield : public GuardSpell {
public:
    float damageTime = 0;
    float damageDelay = 0;
    int damage = 0;
    Ref<Transform> shield;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;

    static void Reflect(Fields<TalvekShield>& f);

protected:
    void FixedUpdate() override;

private:
    void Place();
};
