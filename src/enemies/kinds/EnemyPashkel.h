#pragma once
#include <vector>

#include "enemies/Enemy.h"
#include "platform/core/Resources.h"

// A support kind with two modes: casting, it buffs the enemies around it (and may slow the hero); with
// nobody to serve, or once stunned, it walks up to the hero and strikes for a while.
class EnemyPashkel : public Enemy {
public:
    float stunned = 0;
    bool buffSelf = false;
    int chargeCount = -1;
    float chargeRate = 2;
    float chargeDelay = 2;
    float chargeDistance = 10;
    std::vector<EnemyBuff> usableBuffs;
    float fireDamage2 = 0;
    float fireRate2 = 0.4f;
    float fireDelay2 = 0;
    float animationRate2 = 0.4f;
    float animationDelay2 = 0;
    float damageTime = 0.6f;
    bool useSlow = false;
    float delaySlow = 1;
    float timeSlow = 1;
    float distSlow = 10;
    Template slowEffect;
    float slowDebuffTime = 1;

    void Mage();
    void Fighter();
    bool Slower();
    void TriggerSpellID2();
    void LateDamage();
    void LateDamage____();

    bool CanSpawnEnemy() override;

    static void Reflect(Fields<EnemyPashkel>& f);

protected:
    void FixedUpdate() override;
    void BeforeHit(Hit& hit) override;

private:
    void CastPose();
};
