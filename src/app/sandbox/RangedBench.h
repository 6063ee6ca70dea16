#pragma once
#include <vector>

#include "enemies/AbstractBullet.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// The ranged_test level's bench, standing in for the hero's spells: keys move the hero to a bay, raise a
// guard in front of it (a hero-side collider without the hero on it, as the hero's guards are) and hit,
// stun or kill the enemy nearest to the hero. It counts the shots it has seen fly and the kills.
//   F1..F8 a bay   G guard   1 hit   2 stun   3 stun with a push   4 instant stun   5 instant damage
class RangedBench : public Behaviour {
public:
    std::vector<Ref<Transform>> bays;
    Ref<GameObject> guard;
    float guardTime = 1.5f;
    int hitDamage = 5;
    int instantDamage = 100;
    float stunTime = 2;
    float stunForce = 8;
    float guardDelay = 0;
    int shotsSeen = 0;
    int kills = 0;

    static void Reflect(Fields<RangedBench>& f);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    std::vector<Ref<AbstractBullet>> seen;
    void CountShots();
};
