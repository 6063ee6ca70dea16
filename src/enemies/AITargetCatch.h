#pragma once
#include "enemies/Enemy.h"
#include "enemies/EnemyTriggerZone.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Wakes an enemy when its target comes within three times `distance` and holds it again beyond that.
class AITargetCatch : public Behaviour {
public:
    Ref<Enemy> enemy;
    Ref<Transform> target;
    float distance = 0;
    bool dontExitTarget = false;
    Ref<EnemyTriggerZone> triggerZone;

    static void Reflect(Fields<AITargetCatch>& f);

protected:
    void FixedUpdate() override;
};
