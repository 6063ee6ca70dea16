/*
 * Describes a box by its size and hands it to the sink as a four-cornered polygon centred on the
 * offset.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/Reflect.h"

void BoxCollider2D::Reflect(Fields<BoxCollider2D>& f) {
    f.Base<Collider2D>();
    f("size", &BoxCollider2D::size).Range(-1e5, 1e5);
}
REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // Counterclockwise with y up for positive sizes: size (2, 1) runs from (-1, -0.5) to (1, 0.5).
    const Vector2 corners[4] = {offset + Vector2{-hx, -hy}, offset + Vector2{hx, -hy},
                                offset + Vector2{hx, hy}, offset + Vector2{-hx, hy}};
    sink.Polygon(corners, 4);
}

void BoxCollider2D::ShapeKey(std::vector<float>& key) const { key.insert(key.end(), {size.x, size.y}); }
