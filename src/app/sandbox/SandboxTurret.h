#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A turret that fires a shot at the hero's side now and then, for trying the guards.
class SandboxTurret : public Behaviour {
public:
    Template shotPref;
    Ref<Transform> muzzle;
    float fireRate = 2;
    float fireDelay = 1;
    float damage = 7;
    float range = 14;
    int maxShots = 0;  // 0: no limit
    int shots = 0;

    static void Reflect(Fields<SandboxTurret>& f);

protected:
    void FixedUpdate() override;
};
