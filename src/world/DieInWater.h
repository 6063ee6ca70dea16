#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

class Character;

// A water body: splashes on the hero once a second at most; loot drops falling in come back.
class DieInWater : public Behaviour {
public:
    Template waterEffect;
    Ref<Character> actor;
    float cooldown = 0;
    int splashes = 0;  // for the dump

    static void Reflect(Fields<DieInWater>& f);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
