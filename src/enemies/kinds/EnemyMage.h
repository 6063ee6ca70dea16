#pragma once
#include <vector>

#include "enemies/Enemy.h"

// A support caster: every chargeRate seconds it casts its buffs on the live enemies around it.
class EnemyMage : public Enemy {
public:
    int chargeCount = -1;
    float chargeRate = 2;
    float chargeDelay = 2;
    float chargeDistance = 10;
    std::vector<EnemyBuff> usableBuffs;

    static void Reflect(Fields<EnemyMage>& f);

protected:
    void FixedUpdate() override;

private:
    void Cast();
};
