#pragma once
#include "platform/physics/Collider2D.h"

// A two-sided line strip through points in local coordinates; the points may be edited at run time.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, 0.f}, {0.5f, 0.f}};

    void SetPoints(const std::vector<Vector2>& newPoints);

    static void Reflect(Fields<EdgeCollider2D>& f);

protected:
    void BuildShapes(ShapeSink& sink) const override;
    void ShapeKey(std::vector<float>& key) const override;
};
