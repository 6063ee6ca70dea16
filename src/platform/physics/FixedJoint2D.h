#pragma once
#include "platform/physics/Joint2D.h"

// Holds the two bodies in their relative placement (soft with a frequency above 0).
class FixedJoint2D : public Joint2D {
public:
    float dampingRatio = 0;
    float frequency = 0;

    static void Reflect(Fields<FixedJoint2D>& f);

protected:
    b2Joint* Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2 worldConnected) override;
};
