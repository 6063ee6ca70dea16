#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

namespace legacy {

// The prototype's minimal gun: one shot of its template per `shootingRate` seconds.
class WeaponScript : public Behaviour {
public:
    Template shotPrefab;
    float shootingRate = 5;
    float shootCooldown = 0;

    bool CanAttack() const { return shootCooldown <= 0; }
    void Attack(bool isEnemy);

    static void Reflect(Fields<WeaponScript>& f);

    void Start() override;
    void Update() override;
};

}  // namespace legacy
