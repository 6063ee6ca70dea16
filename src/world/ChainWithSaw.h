#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A saw on a chain: hurts, stuns and pushes the hero away, at most once every 1.5 s.
class ChainWithSaw : public Behaviour {
public:
    float pushEffector = 10;
    float stunTime = 1;
    int damage = 2;
    float delay = 0;

    static void Reflect(Fields<ChainWithSaw>& f);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
