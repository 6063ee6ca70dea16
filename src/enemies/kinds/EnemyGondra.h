#pragma once
#include "enemies/Enemy.h"

// The Gondra: walks up to the hero, hops ground steps and strikes a combination of three timed hits;
// a combination whose three hits all found the hero stuns it for a second.
class EnemyGondra : public Enemy {
public:
    float fireDamage = 0;
    float fireRate = 0.4f;
    float fireDelay = 0;
    float animationRate = 0.4f;
    float animationDelay = 0;
    int punchScore = 0;

    void TriggerSpellID1();
    void LateDamage_Stage1() { Stage(1); }
    void LateDamage_Stage2() { Stage(2); }
    void LateDamage_Stage3() { Stage(3); }

    static void Reflect(Fields<EnemyGondra>& f);

protected:
    void FixedUpdate() override;

private:
    void Stage(int stage);
    Vector2 Facing() const { return facedRight ? Vector2{-1, 0} : Vector2{1, 0}; }
};
