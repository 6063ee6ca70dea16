#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A projectile carrying this is not turned back by the hero's guards.
class IgnoreShield : public Behaviour {
public:
    static void Reflect(Fields<IgnoreShield>& f);
};
