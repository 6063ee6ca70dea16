#pragma once
#include "platform/physics/Joint2D.h"

// The bodies turn about a shared anchor, with optional angle limits and a motor (degrees).
class HingeJoint2D : public Joint2D {
public:
    bool useLimits = false;
    float lowerAngle = 0, upperAngle = 0;
    bool useMotor = false;
    float motorSpeed = 0;  // degrees a second
    float maxMotorTorque = 10000;

    float jointAngle() const;  // degrees

    static void Reflect(Fields<HingeJoint2D>& f);

protected:
    b2Joint* Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2 worldConnected) override;
};
