#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// Hit points of the prototype's minimal shooter: shots of the other side take them away.
class HealthScript : public Behaviour {
public:
    int hp = 1;
    bool isEnemy = true;

    void Damage(int damageCount);

    static void Reflect(Fields<HealthScript>& f);

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
