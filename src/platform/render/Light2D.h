#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A point light, drawn as an additive glow over the sprites.
class Light2D : public Behaviour {
public:
    float intensity = 1;
    float range = 3;  // world units
    Color color = Color::white();
    static void Reflect(Fields<Light2D>& f);
};
