/*
 * Builds a Box2D distance joint that acts as a rigid rod or as a rope.
 */
#include "platform/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include "platform/core/Reflect.h"

void DistanceJoint2D::Reflect(Fields<DistanceJoint2D>& f) {
    f.Base<Joint2D>();
    f("distance", &DistanceJoint2D::distance).Range(0, 1e5);
    f("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance);
    f("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
}
REGISTER_COMPONENT(DistanceJoint2D);

b2Joint* DistanceJoint2D::Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2 worldConnected) {
    b2DistanceJointDef def;
    InitDistance(def, self, other, worldAnchor, worldConnected, autoConfigureDistance, distance);
    // A minimum of 0 lets the anchors come together freely; otherwise both limits equal the
    // length, so a length of 3 stays 3.
    def.minLength = maxDistanceOnly ? 0.f : def.length;
    def.maxLength = def.length;
    def.stiffness = 0;  // rigid
    def.damping = 0;
    return self.GetWorld()->CreateJoint(&def);
}
