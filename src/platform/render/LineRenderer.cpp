/*
 * Grows a line's point list on demand and lists its reflected fields, inherited ones included.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Reflect.h"

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index < 0) return;
    // Writing index 5 of a two-point line makes six points; 2 to 4 hold default vectors.
    if (size_t(index) >= points.size()) points.resize(size_t(index) + 1);
    points[size_t(index)] = point;
}

void LineRenderer::Reflect(Fields<LineRenderer>& f) {
    f("points", &LineRenderer::points);
    f("width", &LineRenderer::width);
    f("color", &LineRenderer::color);
    f("useWorldSpace", &LineRenderer::useWorldSpace);
    f("sortingLayerName", &LineRenderer::sortingLayerName);
    f("sortingOrder", &LineRenderer::sortingOrder);
    f("material", &LineRenderer::material);
}

REGISTER_COMPONENT(LineRenderer);
