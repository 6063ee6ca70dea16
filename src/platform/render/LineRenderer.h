/*
 * Holds a polyline's points and look; the point count is the vector's own size, so there is no
 * second number to keep in step.
 */
#pragma once
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer2D.h"

// A polyline in world or local space.
class LineRenderer : public Renderer2D {
public:
    LineRenderer() : Renderer2D(Kind::Line) {}
    std::vector<Vector3> points;
    float width = 0.1f;
    Color color = Color::white();
    bool useWorldSpace = true;
    Material material;
    void SetPosition(int index, Vector3 point);
    int positionCount() const { return int(points.size()); }
    // A negative count empties the line; shrinking drops points from the end.
    void SetPositionCount(int count) { points.resize(size_t(count < 0 ? 0 : count)); }
    static void Reflect(Fields<LineRenderer>& f);
};
