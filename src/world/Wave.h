/*
 * Declares the water surface's settings and its per-point state, three arrays that share one index
 * and have size entries once Start succeeds.
 */
#pragma once
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/LineRenderer.h"

// A water surface of points joined by springs: dents where the hero enters and ripples back.
class Wave : public Behaviour {
public:
    static constexpr float STEP_PER_VERTEX = 0.2f;
    // Shared by all waves; below 1, so velocity fades a little with each fixed step.
    static inline float velocityDamping = 0.999999f;
    static inline float timeScale = 50;

    // Start replaces this with the count derived from the markers, or 0.
    int size = 200;
    std::vector<float> newHeight;
    std::vector<float> velocity;
    std::vector<Vector3> vertex;
    Ref<Transform> APoint;
    Ref<Transform> BPoint;
    Ref<EdgeCollider2D> lineCollider;
    Ref<LineRenderer> waterInLine;

    static void Reflect(Fields<Wave>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
