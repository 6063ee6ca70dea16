/*
 * Declares a component that turns its object about z and reverses whenever its countdown runs out.
 */
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

// Rocks its object back and forth about its start angle.
class ImpulseEffector : public Behaviour {
public:
    Ref<Transform> parent;
    Ref<Rigidbody2D> rb;
    float timeEffector = 0;
    // Fraction of 10 degrees turned per fixed step, clamped to 0..1.
    float speedRotation = 0.1f;
    float _delayEffector = 0;
    bool _leftSide = false;
    float radius = 0;

    static void Reflect(Fields<ImpulseEffector>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;
};
