#pragma once
#include "enemies/Enemy.h"
#include "platform/core/Resources.h"

// Never walks: shoots targeted bullets at the hero at mid range, and up close winds up for 2 s, then punches.
class EnemyOrvik : public Enemy {
public:
    float fireDamage = 0;
    float fireRate = 0.4f;
    float fireDelay = 0;
    float fireDistance = 10;
    float animationRate = 0.4f;
    float animationDelay = 0;
    Template bullet;
    Ref<Transform> rightPoint;
    Ref<Transform> leftPoint;
    float fireDamage2 = 0;
    float fireRate2 = 0.4f;
    float fireDelay2 = 0;
    float animationRate2 = 0.4f;
    float animationDelay2 = 0;
    float damageTime = 0.6f;
    float firstPunch = 2;

    void Ranger();
    void Fighter();
    void TriggerSpellID1();
    void LateAttack();
    void TriggerSpellID2();
    void LateDamage();

    static void Reflect(Fields<EnemyOrvik>& f);

protected:
    void FixedUpdate() override;

private:
    static constexpr float minDistance = 10;
    Vector3 Aim() const;
};
