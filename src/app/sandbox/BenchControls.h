#pragma once
#include <cstddef>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Object.h"

class Character;
class Enemy;
class Transform;

// The test benches' shared keys: F1.. take the hero to a bay, 1..5 hit or stun the enemy nearest to it.
class BenchControls {
public:
    struct Blows {
        int hitDamage;
        int instantDamage;
        float stunTime;
        float stunForce;
    };

    // The live enemy nearest to `from`, or none.
    static Enemy* Nearest(Vector2 from);
    // F1.. for the first `count` bays (at most eight): the hero is put there, at rest.
    static void TakeHeroToBay(Character& hero, const std::vector<Ref<Transform>>& bays, std::size_t count);
    // 1 hit, 2 stun, 3 stun with a push, 4 instant stun, 5 instant damage, on the enemy nearest to the hero.
    static void StrikeNearest(Character& hero, const Blows& blows);
};
