/*
 * Manages the Box2D joint behind a joint component. Enabling registers the component with the
 * physics world and disabling removes it. Recreate finds both bodies, works out the anchors in
 * world space and leaves the kind of joint to the subclass's Create.
 */
#include "platform/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

void Joint2D::Reflect(Fields<Joint2D>& f) {
    f("connectedBody", &Joint2D::connectedBody);
    f("anchor", &Joint2D::anchor).Range(-1e5, 1e5);
    f("connectedAnchor", &Joint2D::connectedAnchor).Range(-1e5, 1e5);
    f("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor);
    f("enableCollision", &Joint2D::enableCollision);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::InitDistance(b2DistanceJointDef& def, b2Body& self, b2Body& other, Vector2 worldAnchor,
                           Vector2 worldConnected, bool autoConfigure, float& distance) const {
    def.Initialize(&self, &other, {worldAnchor.x, worldAnchor.y}, {worldConnected.x, worldConnected.y});
    // The distance is a reference to the caller's field: automatic mode overwrites it with the
    // measured length, otherwise it replaces that length.
    if (autoConfigure)
        distance = def.length;
    else
        def.length = distance;
    // Keeps the length above zero; a field of 0 stays 0 while the joint gets b2_linearSlop.
    def.length = b2Max(def.length, b2_linearSlop);
    def.collideConnected = enableCollision;
}

void Joint2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->AddJoint(*this);
}

void Joint2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(*this);
}

void Joint2D::Recreate() {
    PhysicsWorld* w = PhysicsWorld::Find();
    if (!w) return;
    // Destroyed first, so an early return below leaves the component without a joint.
    if (joint_) {
        w->world().DestroyJoint(joint_);
        joint_ = nullptr;
    }
    Rigidbody2D* self = attachedRigidbody();
    if (!self || !self->body()) return;
    Rigidbody2D* other = connectedBody.get();
    if (connectedBody.Token() && !other) return;  // the connected body is gone
    b2Body* otherBody = other ? other->body() : w->ground();
    // Two components on the same body cannot be joined.
    if (!otherBody || otherBody == self->body()) return;
    Vector3 worldAnchor = transform()->TransformPoint({anchor.x, anchor.y, 0});
    Vector2 worldConnected;
    if (autoConfigureConnectedAnchor) {
        // Both anchors start at one world point, which is written back in the connected body's
        // space.
        worldConnected = worldAnchor;
        connectedAnchor =
            other ? Vector2(other->transform()->InverseTransformPoint(worldAnchor)) : Vector2(worldAnchor);
    } else {
        worldConnected =
            other ? Vector2(other->transform()->TransformPoint({connectedAnchor.x, connectedAnchor.y, 0}))
                  : connectedAnchor;
    }
    joint_ = Create(*self->body(), *otherBody, worldAnchor, worldConnected);
    // Lets code holding the b2Joint find its component; the stored pointer is a Joint2D*, so it
    // must be cast back to that type.
    if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}
