#pragma once
#include <functional>
#include <string>

#include "platform/base/Vector.h"

class Character;
class Enemy;

// How every melee strike of the hero lands: the energy is spent, targets are searched around a point in
// front of the hero, each enemy hit gives 5 energy back, props take 1, and a hit or a miss sounds.
struct MeleeStrike {
    // The effects drawn where a strike lands: a slash for the combos, a kick for Sildra's punch.
    static constexpr const char* kSlash = "templates/effects/Slash";
    static constexpr const char* kKick = "templates/effects/Kick";

    static Vector2 HitPoint(Character& hero);
    // Draws `effect` (a template that removes itself) at the hit point, turned the way the hero faces.
    static void Show(Character& hero, const std::string& effect);
    // `hit` deals the step's damage to one enemy. Returns whether anything was in reach.
    static bool Land(Character& hero, int cost, float propReach, const std::string& hitSound,
                     const std::function<void(Enemy&)>& hit);
};
