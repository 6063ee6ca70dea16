#pragma once
#include "platform/physics/Joint2D.h"

// Keeps the anchors at a distance (a rope with maxDistanceOnly).
class DistanceJoint2D : public Joint2D {
public:
    float distance = 1;
    bool autoConfigureDistance = true;
    bool maxDistanceOnly = false;

    static void Reflect(Fields<DistanceJoint2D>& f);

protected:
    b2Joint* Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2 worldConnected) override;
};
