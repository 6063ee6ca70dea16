#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// Root of the oldest actors: legacy shots hurt whatever unit they touch through ReceiveDamage.
class Unit : public Behaviour {
public:
    virtual void ReceiveDamage();
    virtual void Die();

    static void Reflect(Fields<Unit>& f);

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
