#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A falling rock: a hit of 10 to the hero; anything touching it makes it vanish.
class Onerockdamage : public Behaviour {
public:
    static void Reflect(Fields<Onerockdamage>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
