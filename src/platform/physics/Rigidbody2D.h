#pragma once
#include <cstdint>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class b2Body;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
REFLECT_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);
enum class ForceMode2D { Force, Impulse };
REFLECT_ENUM(ForceMode2D, Force, Impulse);

// A body the physics step moves; its colliders are on its object and on children without a body of their
// own. Angles are in degrees. Values set before the body exists are kept and applied when it is created.
class Rigidbody2D : public Behaviour {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    bool continuous() const { return continuous_; }
    void SetContinuous(bool continuous);

    Vector2 position() const;
    void SetPosition(Vector2 position);  // a teleport, like moving the transform
    float rotation() const;
    void SetRotation(float degrees);

    // Force acts for the next fixed step only; Impulse changes the velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves there during the next fixed step (sweeping, so contacts happen on the way).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    // Placement between the last two fixed steps, alpha as the render pass receives it.
    Vector2 InterpolatedPosition(float alpha) const;
    float InterpolatedRotation(float alpha) const;

    b2Body* body() const { return body_; }

    static void Reflect(Fields<Rigidbody2D>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplySettings();
    void UpdateMass();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    bool continuous_ = false;

    b2Body* body_ = nullptr;
    int index_ = -1;
    std::uint64_t writtenVersion_ = 0;
    Vector3 builtScale_;
    Vector2 prevPosition_, curPosition_;
    float prevAngle_ = 0, curAngle_ = 0;  // degrees
    bool hasMoveTarget_ = false, hasRotateTarget_ = false;
    Vector2 moveTarget_;
    float rotateTarget_ = 0;
    Vector2 savedVelocity_;
    float savedAngular_ = 0;
};
