#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// The one hit of a stone hand or root: the first touch of the hero costs `damage`; other contacts leave
// it armed.
class LomisaDamageTrigger : public Behaviour {
public:
    int damage = 0;
    bool isTriggered = false;
    bool useImpulse = false;
    float impulseForce = 0;
    Template damageEffect;

    static void Reflect(Fields<LomisaDamageTrigger>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
