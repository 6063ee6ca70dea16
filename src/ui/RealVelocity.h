#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Debug read-out of the distance an object covers in each interval.
class RealVelocity : public Behaviour {
public:
    Vector2 lastPosition;
    float velocity = 0;
    float interval = 0.1f;
    float delay = 0;
    static void Reflect(Fields<RealVelocity>& f);

protected:
    void FixedUpdate() override;
    void Update() override;
};
