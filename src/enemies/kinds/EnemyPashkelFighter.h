#pragma once
#include "enemies/Enemy.h"

// The Pashkel family's melee kind: turns to the hero, walks up and strikes, the hit landing 0.6 s later.
class EnemyPashkelFighter : public Enemy {
public:
    float fireDamage = 0;
    float fireRate = 0.4f;
    float fireDelay = 0;
    float animationRate = 0.4f;
    float animationDelay = 0;
    float damageTime = 0.6f;

    void Fighter();
    void TriggerSpellID2();
    void LateDamage();
    void LateDamage______();

    static void Reflect(Fields<EnemyPashkelFighter>& f);

protected:
    void FixedUpdate() override;
};
