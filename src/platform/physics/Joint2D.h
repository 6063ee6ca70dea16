#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/physics/Rigidbody2D.h"

class b2Joint;
struct b2JointDef;
struct b2DistanceJointDef;

// A joint between this object's body and another (or the world when none is connected). Made as soon as
// both bodies exist; removing or disabling the component removes it.
class Joint2D : public Behaviour {
public:
    Ref<Rigidbody2D> connectedBody;
    Vector2 anchor;           // in this body's space
    Vector2 connectedAnchor;  // in the connected body's space (world space without one)
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;

    b2Joint* joint() const { return joint_; }
    Rigidbody2D* attachedRigidbody() const;
    void Recreate();  // makes the joint again from the fields (after editing them at run time)

    static void Reflect(Fields<Joint2D>& f);

protected:
    Joint2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Builds the Box2D joint between the two bodies; nullptr when it cannot be made yet.
    virtual b2Joint* Create(b2Body& self, b2Body& other, Vector2 worldAnchor, Vector2 worldConnected) = 0;
    // The distance and spring joints' length: measured between the anchors now (and kept in `distance`),
    // or the `distance` set in the data.
    void InitDistance(b2DistanceJointDef& def, b2Body& self, b2Body& other, Vector2 worldAnchor,
                      Vector2 worldConnected, bool autoConfigure, float& distance) const;

private:
    friend class PhysicsWorld;
    b2Joint* joint_ = nullptr;
    int index_ = -1;
};
