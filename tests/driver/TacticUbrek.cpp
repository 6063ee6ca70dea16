#include <cmath>

#include "Tactics.h"

namespace tactics {
// He is hurt only while stunned, and his rams through the trap stun him: the hero keeps his distance while
// he flies and shoots, runs in when he drops, and strikes until he is up again.
player::Tactic Ubrek() {
    return [frame = 0](const player::View& v, Playthrough& play) mutable {
        ++frame;
        if (v.bossStunned) return CloseInAndStrike(v, play, 0.9f, frame);
        // A shot falling close: out from under it first.
        for (Vector2 s : v.shots)
            if (std::fabs(s.x - v.hero.x) < 1.2f && s.y > v.hero.y) {
                float away = s.x > v.hero.x ? -1.f : 1.f;
                if (v.hero.x + away * 2 < v.arenaLeft + 1 || v.hero.x + away * 2 > v.arenaRight - 1)
                    away = -away;
                return play.keys.Move(away);
            }
        // Away from him, toward the side of the arena with more room.
        float mid = (v.arenaLeft + v.arenaRight) / 2;
        float side = v.boss.x > mid ? -1.f : 1.f;
        float spot = v.boss.x + side * 6;
        spot = std::fmin(std::fmax(spot, v.arenaLeft + 1.5f), v.arenaRight - 1.5f);
        StandAt(v, play, spot);
    };
}
}  // namespace tactics
