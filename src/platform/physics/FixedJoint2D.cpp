/*
 * Welds two bodies together at the anchor, keeping their present relative angle; the connected
 * anchor is not used.
 */
#include "platform/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

#include "platform/core/Reflect.h"

void FixedJoint2D::Reflect(Fields<FixedJoint2D>& f) {
    f.Base<Joint2D>();
    f("dampingRatio", &FixedJoint2D::dampingRatio).Range(0, 1e4);
    f("frequency", &FixedJoint2D::frequency).Range(0, 1e6);
}
REGISTER_COMPONENT(FixedJoint2D);

b2Joint* FixedJoint2D::Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2) {
    b2WeldJointDef def;
    def.Initialize(&self, &other, {worldAnchor.x, worldAnchor.y});
    // At frequency 0 the stiffness keeps its default of 0, which Box2D treats as a rigid weld.
    if (frequency > 0) b2AngularStiffness(def.stiffness, def.damping, frequency, dampingRatio, &self, &other);
    def.collideConnected = enableCollision;
    return self.GetWorld()->CreateJoint(&def);
}
