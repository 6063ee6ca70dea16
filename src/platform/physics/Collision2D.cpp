/*
 * Looks up the other side's body, object and transform through the stored collider pointers,
 * answering null when the pointer is unset or no body is attached.
 */
#include "platform/physics/Collision2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

Rigidbody2D* Collision2D::rigidbody() const { return collider_ ? collider_->attachedRigidbody() : nullptr; }
Rigidbody2D* Collision2D::otherRigidbody() const {
    return otherCollider_ ? otherCollider_->attachedRigidbody() : nullptr;
}
GameObject* Collision2D::gameObject() const { return collider_ ? collider_->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider_ ? collider_->transform() : nullptr; }
