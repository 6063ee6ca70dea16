#include <cmath>
#include <utility>
#include <vector>

#include "Tactics.h"
#include "enemies/bosses/BossLomisa.h"
#include "enemies/bosses/LomisaBlast.h"
#include "enemies/bosses/LomisaUstrelBird.h"

namespace tactics {
float LomisaBlastGap(TestGame& game, Vector2 hero, float eastOf) {
    float best = NAN;
    auto columns = game.FindAll<LomisaBlast>();
    for (auto* column : columns) {
        float x = column->transform()->position().x;
        if (std::fabs(x) > 1000) continue;
        for (float gap : {x - 1.f, x + 1.f}) {
            bool clear = true;
            for (auto* other : columns)
                if (std::fabs(other->transform()->position().x - gap) < 0.9f) clear = false;
            if (clear && gap > eastOf &&
                (std::isnan(best) || std::fabs(gap - hero.x) < std::fabs(best - hero.x)))
                best = gap;
        }
    }
    return best;
}

LomisaUstrelBird* FreeBird(TestGame& game, Vector2 hero) {
    LomisaUstrelBird* best = nullptr;
    float bestDx = 1e9f;
    for (auto* bird : game.FindAll<LomisaUstrelBird>()) {
        if (bird->target) continue;
        float dx = std::fabs(bird->transform()->position().x - hero.x);
        if (dx < bestDx) bestDx = dx, best = bird;
    }
    return best;
}

// A touched bird on its way to her: the switch is coming.
bool BirdSent(TestGame& game) {
    for (auto* bird : game.FindAll<LomisaUstrelBird>())
        if (bird->target) return true;
    return false;
}

// Stone hands and the black drain grow from the first seconds; the energy drain can wait for its second.
bool HarshAura(const BossLomisa& lomisa) {
    if (lomisa.delayToSwitchAura > 0) return false;
    return lomisa.auraTime > (lomisa.auraID == 2 ? 6.f : 2.f);
}

namespace {
// Where each bird was a frame ago, so its flight can be read ahead.
using BirdsSeen = std::vector<std::pair<const LomisaUstrelBird*, Vector2>>;

// A jump carries the hero's feet up to about 3.6 half a second after the key; standing, he reaches a bird
// up to about 2.2 above his feet.
constexpr float standReach = 2.f, jumpReach = 5.4f;

// Meets the bird that will cross him soonest: stands where it passes low, jumps so that he is near the top
// of the jump when it passes high, and otherwise runs to where the nearest one is heading.
void MeetBird(const player::View& v, Playthrough& play, BirdsSeen& seen) {
    BirdsSeen now;
    float bestCross = 1e9f, crossHeight = 0, chaseX = NAN, chaseDx = 1e9f;
    for (auto* bird : v.game->FindAll<LomisaUstrelBird>()) {
        Vector3 p3 = bird->transform()->position();
        Vector2 p{p3.x, p3.y};
        now.push_back({bird, p});
        if (bird->target) continue;
        Vector2 vel{0, 0};
        for (auto& [b, was] : seen)
            if (b == bird) vel = (p - was) * 60.f;
        Vector2 ahead = p + vel * 0.6f;
        if (std::fabs(ahead.x - v.hero.x) < chaseDx)
            chaseDx = std::fabs(ahead.x - v.hero.x), chaseX = ahead.x;
        if (std::fabs(vel.x) < 0.5f) continue;
        float t = (v.hero.x - p.x) / vel.x;
        float height = p.y + vel.y * t - v.hero.y;
        if (t > 0 && t < bestCross && height > -0.4f && height < jumpReach)
            bestCross = t, crossHeight = height;
    }
    seen = std::move(now);
    if (bestCross < 0.8f) {
        play.keys.Move(0);
        if (crossHeight > standReach && bestCross > 0.3f && bestCross < 0.55f && v.grounded &&
            !play.keys.jumping())
            play.keys.Jump(Playthrough::jumpFrames);
        return;
    }
    if (!std::isnan(chaseX)) StandAt(v, play, chaseX);
}
}  // namespace

// Struck close; a bird met and sent to her once an aura grows harsh, struck on while it flies and while
// she switches; the hero between the blast columns while they fire, and east of her while her roots rise
// west of her.
player::Tactic Lomisa() {
    return [frame = 0, seen = BirdsSeen{}](const player::View& v, Playthrough& play) mutable {
        ++frame;
        auto* lomisa = dynamic_cast<BossLomisa*>(v.body);
        if (!lomisa || !v.game) return CloseInAndStrike(v, play, 1.2f, frame);
        if (Hero::IsLocked(play.hero())) return play.keys.Move(0);
        // Her hard blue aura raises roots on her west side only: the hero fights it from the east.
        bool east = lomisa->auraID == 2 && lomisa->overlapStage && lomisa->delayToSwitchAura <= 0;
        float eastOf = v.boss.x + 0.8f;
        if (east && v.hero.x < eastOf) {
            play.keys.Move(1);
            if (v.grounded && v.toBoss() < 1.9f && !play.keys.jumping())
                play.keys.Jump(Playthrough::jumpFrames);
            return;
        }
        // East of her the gap to stand in should be one she can be struck from: he waits a stride
        // farther off as the blast comes, so that its columns leave one beside her.
        float strikeAt = v.boss.x + 1.3f;
        float gap =
            LomisaBlastGap(*v.game, east ? Vector2{strikeAt, v.hero.y} : v.hero, east ? eastOf : -1e9f);
        if (east && std::isnan(gap) && lomisa->delayToBlast < 0.5f)
            return StandAt(v, play, strikeAt + 1, 0.15f);
        bool facing = (v.toBoss() > 0) == v.facingRight;
        if (!std::isnan(gap) && std::fabs(gap - v.hero.x) > 0.15f) return StandAt(v, play, gap, 0.15f);
        if (!std::isnan(gap) || east) {
            if (std::isnan(gap))
                StandAt(v, play, strikeAt, 0.2f);
            else
                play.keys.Move(0);
            if (!facing && play.keys.moving() == 0) return play.keys.Face(v.toBoss());
            if (std::fabs(v.toBoss()) < 1.9f && facing && frame % 6 == 0) play.keys.Strike();
            return;
        }
        if (HarshAura(*lomisa) && !BirdSent(*v.game)) return MeetBird(v, play, seen);
        CloseInAndStrike(v, play, 1.3f, frame);
    };
}
}  // namespace tactics
