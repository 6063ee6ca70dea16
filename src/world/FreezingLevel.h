#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Marks a frozen level: gives the hero a cold meter unless the level's default difficulty is easy.
class FreezingLevel : public Behaviour {
public:
    bool isInited = false;

    static void Reflect(Fields<FreezingLevel>& f);

protected:
    void FixedUpdate() override;
};
