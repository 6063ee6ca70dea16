#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A root that bursts into debris and hurts the hero once.
class damageroot : public Behaviour {
public:
    Template debrisEffect;
    int damage = 0;

    static void Reflect(Fields<damageroot>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
