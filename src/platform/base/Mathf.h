#pragma once
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

// Float helpers with the rounding the game relies on.
namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float Sign(float v) { return v >= 0 ? 1.f : -1.f; }  // 0 counts as positive
inline float Abs(float v) { return std::fabs(v); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}
// Half to even, as the game's rounding everywhere.
inline float Round(float v) { return std::nearbyint(v); }
inline int RoundToInt(float v) { return int(std::nearbyint(v)); }
inline int FloorToInt(float v) { return int(std::floor(v)); }
inline int CeilToInt(float v) { return int(std::ceil(v)); }
// Adds without wrapping: counters stop at the ends of int.
constexpr int SaturatingAdd(int a, int b) {
    constexpr int kMax = 2147483647, kMin = -kMax - 1;
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}

// Numbers in text always use "." whatever the user's locale; parsing accepts "," too.
std::string FormatFloat(double v, int maxDecimals = 6);
std::optional<double> ParseNumber(std::string_view text);
}  // namespace Mathf
