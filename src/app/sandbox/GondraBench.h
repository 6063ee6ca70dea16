#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// The gondra_test level's bench, standing in for the hero's spells: keys move the hero to an arena bay,
// switch the difficulty and hit, stun or kill the enemy nearest to the hero.
//   F1..F4 a bay   H hard, N easy   1 hit   2 stun   3 stun with a push   4 instant stun   5 instant damage
class GondraBench : public Behaviour {
public:
    std::vector<Ref<Transform>> bays;
    int hitDamage = 5;
    int instantDamage = 100;
    float stunTime = 2;
    float stunForce = 8;

    static void Reflect(Fields<GondraBench>& f);

protected:
    void Update() override;
};
