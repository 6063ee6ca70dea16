#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// A shot of the prototype's minimal shooter: how much it takes and whose side fired it.
class ShotScript : public Behaviour {
public:
    int damage = 1;
    bool isEnemyShot = false;
    bool spent = false;  // already taken by a target

    virtual void ReceiveDamage();
    virtual void Die();

    static void Reflect(Fields<ShotScript>& f);
};

}  // namespace legacy
