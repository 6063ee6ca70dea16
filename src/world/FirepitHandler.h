#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A fire pit: the hero within 2 of it warms up.
class FirepitHandler : public Behaviour {
public:
    static void Reflect(Fields<FirepitHandler>& f);
};
