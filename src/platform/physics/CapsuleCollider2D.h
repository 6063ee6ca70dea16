#pragma once
#include "platform/physics/Collider2D.h"

enum class CapsuleDirection2D { Vertical, Horizontal };
REFLECT_ENUM(CapsuleDirection2D, Vertical, Horizontal);

// A box with round ends along its direction: one collider, although it takes several fixtures.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size{0.5f, 1.f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    static void Reflect(Fields<CapsuleCollider2D>& f);

protected:
    void BuildShapes(ShapeSink& sink) const override;
    void ShapeKey(std::vector<float>& key) const override;
};
