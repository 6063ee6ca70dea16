/*
 * Turns a size and a direction into a capsule, or a circle when no straight part is left.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "platform/core/Reflect.h"

void CapsuleCollider2D::Reflect(Fields<CapsuleCollider2D>& f) {
    f.Base<Collider2D>();
    f("size", &CapsuleCollider2D::size).Range(-1e5, 1e5);
    f("direction", &CapsuleCollider2D::direction);
}
REGISTER_COMPONENT(CapsuleCollider2D);

// A capsule shorter than wide along its direction is a circle.
void CapsuleCollider2D::BuildShapes(ShapeSink& sink) const {
    bool vertical = direction == CapsuleDirection2D::Vertical;
    float length = vertical ? size.y : size.x;
    float width = vertical ? size.x : size.y;
    float r = width * 0.5f;
    // Distance from the middle to each end's centre: vertical (0.5, 1) gives r 0.25 and half 0.25;
    // vertical (1, 0.5) clamps to 0.
    float half = std::max(0.f, length * 0.5f - r);
    if (half <= 0) {
        sink.Circle(offset, r);
        return;
    }
    Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    sink.Capsule(offset - axis * half, offset + axis * half, r);
}

void CapsuleCollider2D::ShapeKey(std::vector<float>& key) const {
    // Direction counts too, since switching it alone changes the outline.
    key.insert(key.end(), {size.x, size.y, float(direction)});
}
