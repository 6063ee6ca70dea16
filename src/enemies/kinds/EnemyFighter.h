#pragma once
#include "enemies/Enemy.h"

// The plain melee enemy: once woken it turns to the hero, hops toward it and strikes when close.
class EnemyFighter : public Enemy {
public:
    float fireDamage = 0;
    float fireRate = 0.4f;
    float fireDelay = 0;
    float animationRate = 0.4f;
    float animationDelay = 0;
    bool immortal = false;
    // Between the start of a strike and its hit; the strike lands only if its animation still plays.
    float strikeDelay = 0.6f;

    void Fighter();
    void TriggerSpellID2();
    void LateDamage();

    static void Reflect(Fields<EnemyFighter>& f);

protected:
    void FixedUpdate() override;
    bool AcceptsHit(const Hit&) const override { return !immortal; }
};
