#pragma once
#include "platform/physics/Collider2D.h"

// A polygon through points in local coordinates; a concave or large outline is cut into triangles.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void SetPoints(const std::vector<Vector2>& newPoints);

    static void Reflect(Fields<PolygonCollider2D>& f);

protected:
    void BuildShapes(ShapeSink& sink) const override;
    void ShapeKey(std::vector<float>& key) const override;
};
