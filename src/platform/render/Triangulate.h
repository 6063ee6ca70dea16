#pragma once
#include <vector>

#include "platform/base/Vector.h"

// Splits a simple polygon (either winding, convex or not) into triangles: index triples into `points`.
// Concave outlines from data (an L-shaped ledge, a crescent) need this; a fan from the centre would spill.
std::vector<int> Triangulate(const std::vector<Vector2>& points);
