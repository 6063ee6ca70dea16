#pragma once
#include <cstdint>

#include "platform/base/Vector.h"

// The one seedable random source; a run with the same seed and input draws the same numbers.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // [a, b); a when b <= a.
    static int Range(int a, int b);
    // [a, b], either order.
    static float Range(float a, float b);
    static float value();  // [0, 1]
    static Vector2 insideUnitCircle();

private:
    static std::uint64_t Next();
};
