#include "platform/render/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace {
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // On the edge counts as inside, so an ear is never cut through another vertex.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

std::vector<int> Triangulate(const std::vector<Vector2>& points) {
    std::vector<int> out;
    int n = int(points.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0; i < n; ++i) area += Cross({0, 0}, points[size_t(i)], points[size_t((i + 1) % n)]);
    std::vector<int> left(static_cast<size_t>(n));
    std::iota(left.begin(), left.end(), 0);
    if (area < 0) std::reverse(left.begin(), left.end());  // ears are found counter-clockwise

    // Ear clipping; shapes have a handful of points and are triangulated once per baked size.
    int guard = 2 * n * n;
    while (left.size() > 3 && guard-- > 0) {
        bool clipped = false;
        size_t m = left.size();
        for (size_t i = 0; i < m; ++i) {
            int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
            Vector2 a = points[size_t(ia)], b = points[size_t(ib)], c = points[size_t(ic)];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (int j : left)
                if (j != ia && j != ib && j != ic && Inside(points[size_t(j)], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: draw what could be cut
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}
