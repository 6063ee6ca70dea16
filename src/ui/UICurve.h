/*
 * Declares static functions that work on their arguments alone; t runs from 0 at p0 to 1 at p3.
 */
#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Cubic Bézier helpers.
class UICurve : public Behaviour {
public:
    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static void Reflect(Fields<UICurve>& f);
};
