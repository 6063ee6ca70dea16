/*
 * Turns a list of points into joined edges, shifted by the offset.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/core/Reflect.h"

void EdgeCollider2D::Reflect(Fields<EdgeCollider2D>& f) {
    f.Base<Collider2D>();
    f("points", &EdgeCollider2D::points).Range(-1e5, 1e5);
}
REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::SetPoints(const std::vector<Vector2>& newPoints) {
    points = newPoints;
    Refresh();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    // Four points give three edges; fewer than two give none.
    for (size_t i = 1; i < points.size(); ++i) sink.Edge(offset + points[i - 1], offset + points[i]);
}

// Two numbers a point, so adding or removing one also changes the key.
void EdgeCollider2D::ShapeKey(std::vector<float>& key) const {
    for (Vector2 p : points) key.insert(key.end(), {p.x, p.y});
}
