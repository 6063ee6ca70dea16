#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/physics/Collider2D.h"

// A trigger that bursts every targeted shot entering it.
class BulletKiller : public Behaviour {
public:
    static void Reflect(Fields<BulletKiller>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
