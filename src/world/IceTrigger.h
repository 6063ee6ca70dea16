#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Marks a ground collider as ice: the hero slides on it.
class IceTrigger : public Behaviour {
public:
    static void Reflect(Fields<IceTrigger>& f);
};
