#pragma once
#include "platform/physics/Collider2D.h"

// A circle; the larger scale axis sizes it.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    static void Reflect(Fields<CircleCollider2D>& f);

protected:
    void BuildShapes(ShapeSink& sink) const override;
    void ShapeKey(std::vector<float>& key) const override;
};
