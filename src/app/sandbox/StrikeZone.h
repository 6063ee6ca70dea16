#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A test level's stand-in for the hero's strike: the hero entering it hits the props and enemies around it.
class StrikeZone : public Behaviour {
public:
    int damage = 2;
    float range = 2;
    int strikes = 0;

    static void Reflect(Fields<StrikeZone>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
