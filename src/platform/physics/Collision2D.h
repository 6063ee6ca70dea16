#pragma once
#include <span>

#include "platform/base/Vector.h"

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// One point where two solid colliders touch, seen from the receiving collider.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;                       // points from the other collider towards the receiving one
    float separation = 0;                 // negative while penetrating
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiving collider
};

// What a collision message carries: the other side, the receiving side and the contact points.
// Valid only during the call that received it.
class Collision2D {
public:
    Collider2D* collider() const { return collider_; }            // the other collider
    Collider2D* otherCollider() const { return otherCollider_; }  // the receiving collider
    Rigidbody2D* rigidbody() const;                               // the other's body, if any
    Rigidbody2D* otherRigidbody() const;
    GameObject* gameObject() const;  // the other collider's object
    Transform* transform() const;
    Vector2 relativeVelocity() const { return relativeVelocity_; }  // the other's velocity minus ours
    int contactCount() const { return int(contacts_.size()); }
    const ContactPoint2D& GetContact(int index) const { return contacts_[size_t(index)]; }
    std::span<const ContactPoint2D> contacts() const { return contacts_; }

private:
    friend class PhysicsWorld;
    Collider2D* collider_ = nullptr;
    Collider2D* otherCollider_ = nullptr;
    Vector2 relativeVelocity_;
    std::span<const ContactPoint2D> contacts_;
};
