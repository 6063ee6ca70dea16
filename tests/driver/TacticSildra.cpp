#include <cmath>
#include <vector>

#include "Tactics.h"
#include "enemies/bosses/BossSildra.h"
#include "enemies/bosses/SildraCorruptedWater.h"
#include "enemies/bosses/SildraSigmentedShield.h"
#include "enemies/bosses/SildraSwordBullet.h"
#include "platform/core/GameObject.h"

namespace tactics {
namespace {
// One of her light swords as it shows: standing at the hero's feet about to rise, hovering while it
// turns to him, or in flight.
struct LightSword {
    Vector2 at;
    bool waiting;
    bool flying;
    float aimLeft;  // while it hovers: seconds until it flies
};

std::vector<LightSword> LightSwords(TestGame& game) {
    std::vector<LightSword> out;
    for (SildraSwordBullet* s : game.FindAll<SildraSwordBullet>()) {
        if (!s->gameObject()->activeInHierarchy()) continue;
        Vector3 p = s->transform()->position();
        bool waiting = s->useEffectsAndNavi && s->creationTime > 0;
        out.push_back({{p.x, p.y}, waiting, s->inited, waiting ? 9.f : s->pushTime});
    }
    return out;
}

std::vector<float> Waters(TestGame& game) {
    std::vector<float> out;
    for (SildraCorruptedWater* w : game.FindAll<SildraCorruptedWater>())
        if (w->gameObject()->activeInHierarchy()) out.push_back(w->transform()->position().x);
    return out;
}

struct Plan {
    int frame = 0;
    double guardReady = 0;  // the guard cools down 5 s from each raise
};

// Away from `x`, toward the side with room.
float AwayFrom(const player::View& v, float x) {
    float side = v.hero.x >= x ? 1.f : -1.f;
    if (std::fabs(v.hero.x - x) < 0.05f) side = v.toBoss() >= 0 ? -1.f : 1.f;
    float room = side > 0 ? v.arenaRight - 1.5f - v.hero.x : v.hero.x - (v.arenaLeft + 1.5f);
    return room < 1 ? -side : side;
}

// A sword standing or hovering hurts whoever comes within 1 of it: he steps out of its reach, jumping
// when a combo holds his feet; one about to fly he jumps as it goes. True when he had to.
bool DodgeLightSwords(const player::View& v, Playthrough& play) {
    for (const LightSword& w : LightSwords(*v.game)) {
        float dx = std::fabs(w.at.x - v.hero.x);
        if (w.flying) {
            // A ring sword or a launched one coming low at him.
            if (dx < 2.5f && w.at.y - v.hero.y < 2.5f && w.at.y > v.hero.y - 0.5f && v.grounded &&
                !play.keys.jumping())
                play.keys.Jump(Playthrough::jumpFrames);
            continue;
        }
        bool near = w.waiting ? dx < 1.35f : Vector2::Distance(w.at, v.hero) < 1.5f;
        if (near) {
            play.keys.Move(AwayFrom(v, w.at.x));
            if (Hero::IsCasting(play.hero()) && v.grounded && !play.keys.jumping())
                play.keys.Jump(Playthrough::jumpFrames);
            return true;
        }
        if (w.aimLeft < 0.12f && dx < 5 && v.grounded && !play.keys.jumping()) {
            play.keys.Jump(Playthrough::jumpFrames);
            return true;
        }
    }
    return false;
}

// Where to stand off her: `nearest` to `farthest` from her, dry, inside the arena, the nearest such spot
// to him; else any dry spot out of her reach; with the floor flooded, the one farthest from every water.
// His guard stands a step toward her, and a water reaches it there too.
float DrySpot(const player::View& v, float nearest, float farthest) {
    float toHer = v.toBoss() >= 0 ? 1.f : -1.f;
    auto waters = Waters(*v.game);
    auto wet = [&](float x) {
        for (float w : waters)
            if (std::fabs(w - x) < 1.9f || std::fabs(w - (x + toHer * 0.9f)) < 1.5f) return true;
        return false;
    };
    float best = NAN;
    auto consider = [&](float from, float to) {
        for (float x = v.arenaLeft + 1.5f; x <= v.arenaRight - 1.5f; x += 0.25f) {
            float d = std::fabs(x - v.boss.x);
            if (d < from || d > to || wet(x)) continue;
            if (std::isnan(best) || std::fabs(x - v.hero.x) < std::fabs(best - v.hero.x)) best = x;
        }
    };
    consider(nearest, farthest);
    if (std::isnan(best)) consider(4.2f, 1e9f);
    if (!std::isnan(best)) return best;
    float driest = -1;
    best = v.hero.x;
    for (float x = v.arenaLeft + 1.5f; x <= v.arenaRight - 1.5f; x += 0.25f) {
        if (std::fabs(x - v.boss.x) < 4.2f) continue;
        float gap = 1e9f;
        for (float w : waters) gap = std::fmin(gap, std::fabs(w - x));
        if (gap > driest) driest = gap, best = x;
    }
    return best;
}

// Close in and strike; her shadow step lands beside him and strikes where he stood, so he steps off that
// spot while she comes and until her blow has fallen.
void StageOne(const player::View& v, Playthrough& play, const BossSildra& s, int frame) {
    if (s.shadowWalk || (s.IsAnimation("Spell2") && s.IsInvoking("Damage"))) {
        Vector2 at = s.shadowWalk ? Vector2{s.characterPosition.x, s.characterPosition.y} : v.boss;
        float strikeX = at.x + (v.hero.x >= at.x ? 0.67f : -0.67f);
        if (std::fabs(v.hero.x - strikeX) < 0.8f) return play.keys.Move(AwayFrom(v, strikeX));
    }
    CloseInAndStrike(v, play, 1.2f, frame);
}

// She flees from every approach and throws pikes: he stands off where she does not flee, dry and turned
// to her, and sends each pike back at her with his guard; one that comes while the guard cools down he
// jumps.
void StageTwo(const player::View& v, Playthrough& play, Plan& plan) {
    float toHer = v.toBoss() >= 0 ? 1.f : -1.f;
    if (play.keys.holding("K")) return play.keys.Move(0);
    for (Vector2 shot : v.shots) {
        float dx = shot.x - v.hero.x;
        if ((dx > 0) != (toHer > 0) || std::fabs(dx) > 7 || shot.y - v.hero.y > 3) continue;
        bool guard = v.seconds >= plan.guardReady && v.energy >= 10;
        if (guard && std::fabs(dx) > 3.2f) continue;
        if (guard) {
            play.keys.Move(0);
            play.keys.Hold("K", 30);
            plan.guardReady = v.seconds + 5.1;
            return;
        }
        if (v.grounded && !play.keys.jumping()) play.keys.Jump(Playthrough::jumpFrames);
    }
    float best = DrySpot(v, 4.8f, 6.5f);
    if (std::fabs(best - v.hero.x) > 0.2f) return StandAt(v, play, best, 0.2f);
    play.keys.Move(0);
    if ((toHer > 0) != v.facingRight) play.keys.Face(toHer);
}

// Shielded she fires rings of swords, so he keeps well off; knocked down she can be hurt, and the third
// strike of each combo stuns her, which keeps her down.
void StageThree(const player::View& v, Playthrough& play, const BossSildra& s, int frame) {
    if (s.timeInOut > 0 && !s.sigmentedShield && !s.escapeWalk) return CloseInAndStrike(v, play, 0.9f, frame);
    float spot = DrySpot(v, 6.5f, 9.f);
    StandAt(v, play, spot);
}
}  // namespace

player::Tactic Sildra() {
    return [plan = Plan{}](const player::View& v, Playthrough& play) mutable {
        ++plan.frame;
        auto* s = dynamic_cast<BossSildra*>(v.body);
        if (!s || !v.game) return CloseInAndStrike(v, play, 1.2f, plan.frame);
        if (Hero::IsLocked(play.hero())) return play.keys.Move(0);
        if (DodgeLightSwords(v, play)) return;
        if (s->enterStageThree) return StageThree(v, play, *s, plan.frame);
        if (s->enterStageTwo) return StageTwo(v, play, plan);
        StageOne(v, play, *s, plan.frame);
    };
}
}  // namespace tactics
