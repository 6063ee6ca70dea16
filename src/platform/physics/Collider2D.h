#pragma once
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class b2Body;
class b2Fixture;
class Rigidbody2D;

// One logical shape with a kind, attached to the nearest enabled Rigidbody2D up the hierarchy, or static
// without one. The transform's position, rotation and scale apply; shape fields edited at run time take
// effect at the next fixed step (or at once with Refresh).
class Collider2D : public Behaviour {
public:
    Vector2 offset;
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0.f;
    float density = 1.f;

    template <class T>
    bool IsExactly() const {
        return typeid(*this) == typeid(T);
    }
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    bool OverlapPoint(Vector2 point) const;
    void Refresh();  // rebuilds the shape now

    static void Reflect(Fields<Collider2D>& f);

    // The shape in the collider's local space (offset applied), before the transform places it.
    class ShapeSink {
    public:
        virtual ~ShapeSink() = default;
        virtual void Circle(Vector2 center, float radius) = 0;
        virtual void Polygon(const Vector2* points, int count) = 0;
        virtual void Edge(Vector2 a, Vector2 b) = 0;
        // Round ends around a and b joined by straight sides; nothing of the joint stands outside the
        // round outline, so the capsule slides off a corner instead of resting on it.
        virtual void Capsule(Vector2 a, Vector2 b, float radius) = 0;
    };

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

    virtual void BuildShapes(ShapeSink& sink) const = 0;
    // The numbers the shape is built from; a change rebuilds it.
    virtual void ShapeKey(std::vector<float>& key) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    b2Body* body_ = nullptr;       // the body the fixtures hang on
    b2Body* ownStatic_ = nullptr;  // set when no Rigidbody2D carries this collider
    Rigidbody2D* rigidbody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<float> builtKey_;
    Vector3 builtScale_;
    float relX_ = 0, relY_ = 0, relAngle_ = 0;  // placement in the body's frame when built
    std::uint64_t seenVersion_ = 0;
    int builtLayer_ = 0;
    int index_ = -1;  // in the world's collider list
    // The behaviours that hear this collider's contacts, kept until components change on either object.
    std::vector<Behaviour*> receivers_;
    const GameObject* receiversBody_ = nullptr;
    std::uint64_t receiversVersion_ = 0, receiversBodyVersion_ = 0;
    bool receiversBuilt_ = false;
};
