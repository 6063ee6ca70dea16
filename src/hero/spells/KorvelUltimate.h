#pragma once
#include "hero/spells/CharSpell.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

// Korvel's fire aura: for its time it burns every enemy in reach ten times a second. Once lit it runs its
// full time, whatever breaks the hero's spells.
class KorvelUltimate : public CharSpell {
public:
    float attackTime = 1;
    float attackDelay = 0;
    float damageTime = 0.1f;
    float damageDelay = 0;
    int damage = 5;
    float radius = 2;
    Ref<GameObject> damageAura;
    Ref<GameObject> damageAura2;
    Template damageEffect;

    void TriggerOn() override;
    void LatePunch();

    static void Reflect(Fields<KorvelUltimate>& f);

protected:
    void FixedUpdate() override;
};
