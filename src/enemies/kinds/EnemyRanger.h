#pragma once
#include "enemies/Enemy.h"
#include "platform/core/Resources.h"

// Watches the hero along a short line of sight and plays its attack when it sees it; the attack's own
// animation lets the shot go ("LateAttack" as an animation event).
class EnemyRanger : public Enemy {
public:
    float fireRate = 0.4f;
    float fireDelay = 0;
    float animationRate = 0.4f;
    float animationDelay = 0;
    float fireDamage = 0;
    Template bullet;

    void TriggerSpellID1();
    // Lets a shot go from in front of the ranger toward the hero's chest.
    void LateAttack();

    static void Reflect(Fields<EnemyRanger>& f);

protected:
    void FixedUpdate() override;
};
