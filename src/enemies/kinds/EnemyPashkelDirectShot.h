#pragma once
#include "enemies/Enemy.h"
#include "platform/core/Resources.h"

// A standing turret: once woken it fires a straight bullet toward the hero's side every cooldownTime seconds,
// whatever the distance.
class EnemyPashkelDirectShot : public Enemy {
public:
    int damage = 0;
    float actionTime = 1;
    float actionDelay = 0;
    float cooldownTime = 1;
    float cooldownDelay = 0;
    float handPush = 0.5f;
    bool triggered = false;
    Template bulletPreff;
    Ref<Transform> leftPoint;
    Ref<Transform> rightPoint;

    void TriggerSpellID1();
    void LateAttack();

    static void Reflect(Fields<EnemyPashkelDirectShot>& f);

protected:
    void FixedUpdate() override;
};
