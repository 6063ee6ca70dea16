#pragma once
#include "platform/physics/Joint2D.h"

// Pulls the anchors towards a distance like a spring.
class SpringJoint2D : public Joint2D {
public:
    float distance = 1;
    bool autoConfigureDistance = true;
    float dampingRatio = 0;
    float frequency = 1;  // oscillations a second

    static void Reflect(Fields<SpringJoint2D>& f);

protected:
    b2Joint* Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2 worldConnected) override;
};
