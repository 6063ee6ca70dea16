#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/physics/Collider2D.h"

class EnemyPashkelShot;

// Sits on a caster's ground wave and reports the wave's first touch of the hero back to its caster.
class BulletHandler : public Behaviour {
public:
    Ref<EnemyPashkelShot> shotHandler;
    bool handle = false;

    static void Reflect(Fields<BulletHandler>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
