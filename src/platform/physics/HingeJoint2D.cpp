/*
 * Builds a Box2D revolute joint from fields given in degrees, converting limits and motor speed to
 * radians on the way in.
 */
#include "platform/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "platform/core/Reflect.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
}

void HingeJoint2D::Reflect(Fields<HingeJoint2D>& f) {
    f.Base<Joint2D>();
    f("useLimits", &HingeJoint2D::useLimits);
    f("lowerAngle", &HingeJoint2D::lowerAngle).Range(-1e6, 1e6);
    f("upperAngle", &HingeJoint2D::upperAngle).Range(-1e6, 1e6);
    f("useMotor", &HingeJoint2D::useMotor);
    f("motorSpeed", &HingeJoint2D::motorSpeed).Range(-1e7, 1e7);
    f("maxMotorTorque", &HingeJoint2D::maxMotorTorque).Range(0, 1e12);
}
REGISTER_COMPONENT(HingeJoint2D);

b2Joint* HingeJoint2D::Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2 worldConnected) {
    b2RevoluteJointDef def;
    def.bodyA = &self;
    def.bodyB = &other;
    // Each anchor is stored in its own body's frame; if the two world points differ, the solver
    // pulls them together.
    def.localAnchorA = self.GetLocalPoint({worldAnchor.x, worldAnchor.y});
    def.localAnchorB = other.GetLocalPoint({worldConnected.x, worldConnected.y});
    // Makes the present pose angle zero, so limits count from it: with bodies at 10 and 40
    // degrees, limits of -20 and 20 allow a difference of 10 to 50.
    def.referenceAngle = other.GetAngle() - self.GetAngle();
    def.collideConnected = enableCollision;
    def.enableLimit = useLimits;
    def.lowerAngle = lowerAngle * kDegToRad;
    def.upperAngle = upperAngle * kDegToRad;
    def.enableMotor = useMotor;
    def.motorSpeed = motorSpeed * kDegToRad;
    def.maxMotorTorque = maxMotorTorque;
    return self.GetWorld()->CreateJoint(&def);
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    // Answers 0 while no joint exists.
    return j ? -j->GetJointAngle() / kDegToRad : 0.f;
}
