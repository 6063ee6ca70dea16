#pragma once
#include <vector>

#include "enemies/Enemy.h"

// A buffer that never attacks: once awake it casts its buffs on every other enemy in reach, now and then.
class SimpleEnemy : public Enemy {
public:
    static void Reflect(Fields<SimpleEnemy>& f);

protected:
    void FixedUpdate() override;

private:
    float fireRate = 0.4f;
    float fireDelay = 0;
    float animationRate = 0.4f;
    float animationDelay = 0;
    float chargeRate = 2;
    float chargeDelay = 2;
    float chargeDistance = 10;
    std::vector<EnemyBuff> usableBuffs;

    void Cast();
};
