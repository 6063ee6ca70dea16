#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Character;

// Relays the run animation's footstep events from the hero's graphics to the hero.
class Steps : public Behaviour {
public:
    Ref<Character> character;

    void LeftStep();
    void RightStep();

    static void Reflect(Fields<Steps>& f);

protected:
    void Awake() override;
};
