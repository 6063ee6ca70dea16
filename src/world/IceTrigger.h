#pragma once
#include "platform/Behaviour.h"
#include "platform/Reflect.h"

// Marks a ground collider as ice: the hero slides on it.
class IceTrigger : public Behaviour {
public:
    static void Reflect(Fields<IceTrigger>& f);
};
