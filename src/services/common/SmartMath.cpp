#include "services/common/SmartMath.h"

#include "platform/base/Mathf.h"
#include "platform/base/Random.h"

std::function<std::optional<Vector2>()> SmartMath::characterPosition;

float SmartMath::Percent(float a, float b) {
    if (a == 0.f) return 100.f;
    return b / (a * 0.01f);
}

float SmartMath::GetRateByDistanceToCharacter(Vector2 point, float maxDistance) {
    // A fall-off over no distance would divide by zero: it counts as the shortest one instead.
    constexpr float kMinDistance = 0.01f;
    if (!(maxDistance >= kMinDistance)) maxDistance = kMinDistance;
    if (!characterPosition) return 0.f;
    std::optional<Vector2> hero = characterPosition();
    if (!hero) return 0.f;
    // The hero hears from about head height.
    Vector2 ear{hero->x, hero->y + 2.f};
    float d = Vector2::Distance(point, ear);
    float r = Mathf::Clamp(maxDistance - d, 0.f, maxDistance);
    return r / (maxDistance * 0.01f) * 0.01f;
}

int SmartMath::GetRandom(float a, float b) {
    float drawn = Random::Range(a * 100.f, b * 100.f);
    return Mathf::RoundToInt(drawn * 0.01f);
}
