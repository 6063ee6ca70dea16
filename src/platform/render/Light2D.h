#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A point light, drawn as an additive glow over the sprites.
class Light2D : public Behaviour {
public:
    Light2D();
    ~Light2D() override;
    Light2D(const Light2D&) = delete;
    Light2D& operator=(const Light2D&) = delete;
    float intensity = 1;
    float range = 3;  // world units
    Color color = Color::white();
    static void Reflect(Fields<Light2D>& f);
};
