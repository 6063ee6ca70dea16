#include "platform/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

void DistanceJoint2D::Reflect(Fields<DistanceJoint2D>& f) {
    f.Base<Joint2D>();
    f("distance", &DistanceJoint2D::distance);
    f("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance);
    f("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
}
REGISTER_COMPONENT(DistanceJoint2D);

b2Joint* DistanceJoint2D::Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2 worldConnected) {
    b2DistanceJointDef def;
    def.Initialize(&self, &other, {worldAnchor.x, worldAnchor.y}, {worldConnected.x, worldConnected.y});
    if (autoConfigureDistance)
        distance = def.length;
    else
        def.length = distance;
    def.length = b2Max(def.length, b2_linearSlop);
    def.minLength = maxDistanceOnly ? 0.f : def.length;
    def.maxLength = def.length;
    def.stiffness = 0;  // rigid
    def.damping = 0;
    def.collideConnected = enableCollision;
    return self.GetWorld()->CreateJoint(&def);
}
