#pragma once
#include <functional>
#include <optional>

#include "platform/base/Vector.h"

// Arithmetic shared by health bars, progress, cooldowns, sound fall-off and random choices.
class SmartMath {
public:
    static float Percent(float a, float b);
    static float GetRateByDistanceToCharacter(Vector2 point, float maxDistance);
    static int GetRandom(float a, float b);

    // Where the current hero stands; no answer while there is none. The hero sets this when it exists.
    static std::function<std::optional<Vector2>()> characterPosition;
};
