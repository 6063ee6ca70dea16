#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A breakable prop with integer health.
class Destructable : public Behaviour {
public:
    int health = 1;

    static void Reflect(Fields<Destructable>& f);
};
