/*
 * Turns one frame's view into held and tapped keys for the tactics to share, and steps nothing
 * itself.
 */
#include "Tactics.h"

#include <cmath>

namespace tactics {
bool ShotNear(const player::View& v, float range) {
    for (Vector2 s : v.shots)
        if (std::fabs(s.x - v.hero.x) < range && s.y - v.hero.y < 3 && s.y - v.hero.y > -1) return true;
    return false;
}

void CloseInAndStrike(const player::View& v, Playthrough& play, float reach, int frame) {
    float dx = v.toBoss();
    float side = dx >= 0 ? 1.f : -1.f;
    bool behind = (side > 0) != v.facingRight;
    // With reach 1.2, a boss 1.5 ahead is walked at and struck at once, since striking starts at
    // 1.8; one 0.5 behind still gets a step, which turns the hero.
    play.keys.Move(std::fabs(dx) > reach || behind ? side : 0);
    if (std::fabs(dx) <= reach + 0.6f && !behind && frame % 6 == 0) play.keys.Strike();
}

void StandAt(const player::View& v, Playthrough& play, float x, float within) {
    float dx = x - v.hero.x;
    play.keys.Move(std::fabs(dx) > within ? (dx > 0 ? 1.f : -1.f) : 0.f);
}
}  // namespace tactics
