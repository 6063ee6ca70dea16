#pragma once
#include "platform/physics/Collider2D.h"

// An axis-aligned box in the object's space.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    static void Reflect(Fields<BoxCollider2D>& f);

protected:
    void BuildShapes(ShapeSink& sink) const override;
    void ShapeKey(std::vector<float>& key) const override;
};
