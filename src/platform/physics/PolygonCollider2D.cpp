/*
 * Turns a list of local points into polygons for the sink: a small convex outline goes out whole,
 * while a larger or concave one is cut into triangles. The cutting relies on the sign of Cross, so
 * the outline is first put in counter-clockwise order. ShapeKey flattens the same points, in
 * order, into floats.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflect.h"

void PolygonCollider2D::Reflect(Fields<PolygonCollider2D>& f) {
    f.Base<Collider2D>();
    f("points", &PolygonCollider2D::points).Range(-1e5, 1e5);
}
REGISTER_COMPONENT(PolygonCollider2D);

namespace {
// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Compares the turn at each corner and accepts either winding. Nearly straight corners have no
// usable sign and are skipped, so extra points along an edge do not fail the test.
bool IsConvex(const std::vector<Vector2>& p) {
    int sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        float c = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}
}  // namespace

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& newPoints) {
    points = newPoints;
    Refresh();
}

// Level outlines are often concave: those are cut into triangles (ear clipping), still one collider.
void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    std::vector<Vector2> placed;
    placed.reserve(points.size());
    for (Vector2 p : points) placed.push_back(offset + p);
    if (placed.size() < 3) return;
    // Eight is Box2D's default vertex limit for one polygon.
    if (placed.size() <= 8 && IsConvex(placed)) {
        sink.Polygon(placed.data(), int(placed.size()));
        return;
    }
    // Sums twice the signed area: a unit square gives 2 counter-clockwise and -2 clockwise.
    float area = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Vector2& a = placed[i];
        const Vector2& b = placed[(i + 1) % placed.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(placed.begin(), placed.end());  // counter-clockwise from here on
    std::vector<Vector2> ring = placed;
    size_t guard = ring.size() * ring.size();
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            Vector2 a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i],
                    c = ring[(i + 1) % ring.size()];
            // A reflex or flat corner cannot be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            // Corners are matched by value, so a repeated point does not block its own ear.
            for (Vector2 p : ring)
                if (!(p == a) && !(p == b) && !(p == c) && Inside(p, a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            const Vector2 tri[3] = {a, b, c};
            sink.Polygon(tri, 3);
            ring.erase(ring.begin() + std::ptrdiff_t(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-crossing outline: keep what was cut
    }
    // The last triangle; a full run over n points yields n - 2 of them.
    if (ring.size() == 3) sink.Polygon(ring.data(), 3);
}

void PolygonCollider2D::ShapeKey(std::vector<float>& key) const {
    for (Vector2 p : points) key.insert(key.end(), {p.x, p.y});
}
