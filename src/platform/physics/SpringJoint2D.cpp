/*
 * Builds a Box2D distance joint that behaves as a spring between two anchors, with its settings
 * exposed through Reflect.
 */
#include "platform/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

#include "platform/core/Reflect.h"

void SpringJoint2D::Reflect(Fields<SpringJoint2D>& f) {
    f.Base<Joint2D>();
    f("distance", &SpringJoint2D::distance).Range(0, 1e5);
    f("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance);
    f("dampingRatio", &SpringJoint2D::dampingRatio).Range(0, 1e4);
    f("frequency", &SpringJoint2D::frequency).Range(0, 1e6);
}
REGISTER_COMPONENT(SpringJoint2D);

b2Joint* SpringJoint2D::Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2 worldConnected) {
    b2DistanceJointDef def;
    InitDistance(def, self, other, worldAnchor, worldConnected, autoConfigureDistance, distance);
    // Set after InitDistance so these limits stand: a range this wide leaves the spring alone to
    // hold the length.
    def.minLength = 0;
    def.maxLength = 1e6f;
    // Stiffness and damping depend on both bodies' masses, so the frequency holds for light and
    // heavy pairs alike.
    b2LinearStiffness(def.stiffness, def.damping, frequency, dampingRatio, &self, &other);
    return self.GetWorld()->CreateJoint(&def);
}
