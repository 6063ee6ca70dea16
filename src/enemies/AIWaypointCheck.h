#pragma once
#include "enemies/Enemy.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A patrol marker: tells the route of its parent object when the enemy passes within 1.2 across.
class AIWaypointCheck : public Behaviour {
public:
    Ref<Enemy> enemy;
    int ID = 0;

    static void Reflect(Fields<AIWaypointCheck>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void FindEnemy();
};
