#pragma once
#include "enemies/Enemy.h"
#include "enemies/EnemyTriggerZone.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Wakes one enemy when the hero comes near at about its height; holds it beyond three times `distance`.
class AI_Target_Catch_2 : public Behaviour {
public:
    Ref<Enemy> enemy;
    float distance = 0;
    Ref<EnemyTriggerZone> triggerZone;

    static void Reflect(Fields<AI_Target_Catch_2>& f);

protected:
    void FixedUpdate() override;

private:
    Ref<Transform> target;
};
