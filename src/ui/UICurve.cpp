/*
 * Evaluates a cubic Bézier curve and its derivative as weighted sums of points, both through Mix.
 */
#include "ui/UICurve.h"

#include <algorithm>

#include "platform/core/Reflect.h"

namespace {
Vector3 Mix(float a, Vector3 p, float b, Vector3 q, float c, Vector3 r, float d = 0, Vector3 s = {}) {
    return {a * p.x + b * q.x + c * r.x + d * s.x, a * p.y + b * q.y + c * r.y + d * s.y,
            a * p.z + b * q.z + c * r.z + d * s.z};
}
Vector3 Sub(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
}  // namespace

Vector3 UICurve::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // Outside 0..1 the curve stays at its end points. At t = 0.5 the weights are 0.125, 0.375,
    // 0.375 and 0.125, which add up to 1.
    t = std::clamp(t, 0.f, 1.f);
    float u = 1 - t;
    return Mix(u * u * u, p0, 3 * u * u * t, p1, 3 * u * t * t, p2, t * t * t, p3);
}

Vector3 UICurve::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = std::clamp(t, 0.f, 1.f);
    float u = 1 - t;
    // At t = 0 this leaves 3 * (p1 - p0); the result is not normalised.
    return Mix(3 * u * u, Sub(p1, p0), 6 * u * t, Sub(p2, p1), 3 * t * t, Sub(p3, p2));
}

void UICurve::Reflect(Fields<UICurve>& /*f*/) {}
REGISTER_COMPONENT(UICurve);
