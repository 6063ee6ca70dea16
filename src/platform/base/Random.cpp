#include "platform/base/Random.h"

#include <cmath>

namespace {
// xoshiro256** seeded with splitmix64: small, fast and the same on every platform.
std::uint64_t s[4];

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Seeder {
    Seeder() { Random::InitState(0); }
} seeder;
}  // namespace

void Random::InitState(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : s) word = SplitMix(x);
}

std::uint64_t Random::Next() {
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    std::uint64_t span = std::uint64_t(std::int64_t(b) - std::int64_t(a));
    // 32 random bits times a span below 2^32 fits 64 bits; the top half is the pick.
    std::uint64_t m = (Next() >> 32) * span;
    return int(std::int64_t(a) + std::int64_t(m >> 32));
}

float Random::value() {
    // 24 bits, both ends reachable.
    return float(Next() >> 40) / float((1u << 24) - 1);
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.f, 6.2831853f);
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}
