/*
 * Ties a collider's life to the physics world: enabling attaches it, disabling detaches it, and a
 * new parent or Refresh rebuilds it. Each step does nothing when there is no world.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/core/Reflect.h"
#include "platform/physics/PhysicsWorld.h"

void Collider2D::Reflect(Fields<Collider2D>& f) {
    f("offset", &Collider2D::offset).Range(-1e5, 1e5);
    f("isTrigger", &Collider2D::isTrigger);
    f("friction", &Collider2D::friction).Range(0, 1e3);
    f("bounciness", &Collider2D::bounciness).Range(0, 100);
    f("density", &Collider2D::density).Range(0, 1e6);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->AttachCollider(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->DetachCollider(*this, true);
}

void Collider2D::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->ForgetIgnored(*this);
}

void Collider2D::OnTransformParentChanged() {
    // A negative index means the collider is not in the world's list, so there is nothing to
    // rebuild.
    if (index_ < 0) return;
    // A new parent may bring another body to hang on (or take it away).
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Rebuild(*this);
}

void Collider2D::Refresh() {
    if (index_ < 0) return;
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Rebuild(*this);
}

// Takes a world-space point. Edge shapes enclose no area in Box2D, so they never match.
bool Collider2D::OverlapPoint(Vector2 point) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}
