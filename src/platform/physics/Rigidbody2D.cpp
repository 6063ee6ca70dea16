/*
 * Keeps a body's settings in fields and mirrors them onto a Box2D body while one exists. Setters
 * store the value first and then pass it on, so they also work before the body is there; velocity
 * and placement are read from the live body when possible. Enabling and disabling go through
 * PhysicsWorld, which as a friend also reaches the private state. Angles are degrees here and
 * radians in Box2D, converted at each crossing.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

// Properties are bound to getter and setter pairs instead of the fields, so a value written
// through reflection also reaches a live body.
void Rigidbody2D::Reflect(Fields<Rigidbody2D>& f) {
    f.Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType);
    f.Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity).Range(-1e5, 1e5);
    f.Property("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity)
        .Range(-1e7, 1e7);
    f.Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale).Range(-1e4, 1e4);
    f.Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass).Range(0, 1e9);
    f.Property("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag).Range(0, 1e6);
    f.Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag).Range(0, 1e6);
    f.Property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation);
    f.Property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated);
    f.Property("continuous", &Rigidbody2D::continuous, &Rigidbody2D::SetContinuous);
}
REGISTER_COMPONENT(Rigidbody2D);

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->AddBody(*this);
}

// Find instead of Get: removing a body must not create a world just to leave it.
void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(*this);
}

// Pushes the stored settings onto the body in one go. Mass and velocities are not part of it.
void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    if (body_->GetType() != ToB2(bodyType_)) body_->SetType(ToB2(bodyType_));
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetBullet(continuous_);
    if (body_->IsEnabled() != simulated_) body_->SetEnabled(simulated_);
}

// The mass is the component's, whatever the shapes' areas; the shapes give the centre and the inertia's form.
void Rigidbody2D::UpdateMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Recomputes mass, centre and inertia from the current fixtures, dropping the override set by
    // an earlier call.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Box2D turns a mass of zero or less into 1, so a tiny positive mass stands in for it.
    float m = mass_ > 0 ? mass_ : 1e-4f;
    if (md.mass > 0) {
        // Inertia grows in proportion to mass: shapes giving mass 4 and inertia 2 end up with
        // inertia 0.5 for a mass of 1.
        md.I *= m / md.mass;
    } else {
        // Without mass from the shapes there is nothing to scale; with zero inertia, torque does
        // not turn the body.
        md.I = 0;
    }
    md.mass = m;
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    // Box2D drops the body's contacts here and makes them again at the next step; the bridge keeps the pairs
    // that still overlap, so nothing reports an exit that did not happen.
    body_->SetType(ToB2(type));
    // SetType recomputes the mass from the shapes, so the component's own mass has to be put back
    // afterwards.
    UpdateMass();
    body_->SetAwake(true);
}

// The field holds the last value set, not the simulated one, so it only answers while there is no
// body.
Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}
void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}
float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Changing the scale does not wake a body in Box2D; a sleeping one would stay put under
        // its new gravity.
        body_->SetAwake(true);
    }
}
// mass() keeps returning the value given here, even where UpdateMass hands Box2D a small
// substitute.
void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    UpdateMass();
}
void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}
void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}
void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_ && body_->IsEnabled() != simulated) body_->SetEnabled(simulated);
}
// A bullet body is also swept against other moving bodies, so fast ones do not pass through each
// other between steps.
void Rigidbody2D::SetContinuous(bool continuous) {
    continuous_ = continuous;
    if (body_) body_->SetBullet(continuous);
}

Vector2 Rigidbody2D::position() const {
    if (!body_) {
        Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}
// Teleport is given no target, so the transform has to be moved first. The depth z is kept.
void Rigidbody2D::SetPosition(Vector2 position) {
    Vector3 p = transform()->position();
    transform()->SetPosition({position.x, position.y, p.z});
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Teleport(*this);
}
float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : transform()->rotationZ();
}
void Rigidbody2D::SetRotation(float degrees) {
    Vector3 e = transform()->eulerAngles();
    transform()->SetEulerAngles({e.x, e.y, degrees});
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Teleport(*this);
}

// Without a body the push is dropped, not stored for later. An impulse of 10 on mass 2 adds 5 to
// the velocity at once; a force of 10 adds 0.1 over a 0.02 s step. The true argument wakes a
// sleeping body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);  // Box2D clears forces after each step
}
// Box2D works in radians here: an impulse of 1 on inertia 0.5 adds 2 rad/s, which
// angularVelocity() reports as about 114.6 degrees per second.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}
// Only records the target, and a later call replaces it. Without a body the flag stays false, so
// the request does not wait for one to be created.
void Rigidbody2D::MovePosition(Vector2 position) {
    moveTarget_ = position;
    hasMoveTarget_ = body_ != nullptr;
}
void Rigidbody2D::MoveRotation(float degrees) {
    rotateTarget_ = degrees;
    hasRotateTarget_ = body_ != nullptr;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

// Alpha 0 gives the previous placement and 1 the current: from x 2 to 3, alpha 0.25 gives 2.25.
// Alpha is not clamped.
Vector2 Rigidbody2D::InterpolatedPosition(float alpha) const {
    if (!body_) return position();
    return prevPosition_ + (curPosition_ - prevPosition_) * alpha;
}
// Blends the plain numbers without wrapping at 360: from 350 to 370, alpha 0.5 gives 360.
float Rigidbody2D::InterpolatedRotation(float alpha) const {
    if (!body_) return rotation();
    return prevAngle_ + (curAngle_ - prevAngle_) * alpha;
}
