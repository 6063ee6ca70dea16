#include <cmath>

#include "Tactics.h"
#include "enemies/bosses/BossLomisa.h"
#include "enemies/bosses/LomisaBlast.h"
#include "enemies/bosses/LomisaUstrelBird.h"

namespace tactics {
float LomisaBlastGap(TestGame& game, Vector2 hero) {
    float best = NAN;
    auto columns = game.FindAll<LomisaBlast>();
    for (auto* column : columns) {
        float x = column->transform()->position().x;
        if (std::fabs(x) > 1000) continue;
        for (float gap : {x - 1.f, x + 1.f}) {
            bool clear = true;
            for (auto* other : columns)
                if (std::fabs(other->transform()->position().x - gap) < 0.9f) clear = false;
            if (clear && (std::isnan(best) || std::fabs(gap - hero.x) < std::fabs(best - hero.x))) best = gap;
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

// Stone hands and the black drain grow from the first seconds; the energy drain can wait for its second.
bool HarshAura(const BossLomisa& lomisa) {
    if (lomisa.delayToSwitchAura > 0) return false;
    return lomisa.auraTime > (lomisa.auraID == 2 ? 6.f : 2.f);
}

// Struck close, a bird sent to her once an aura grows harsh, and the hero between the blast columns while
// they fire.
player::Tactic Lomisa() {
    return [frame = 0](const player::View& v, Playthrough& play) mutable {
        ++frame;
        auto* lomisa = dynamic_cast<BossLomisa*>(v.body);
        if (!lomisa || !v.game) return CloseInAndStrike(v, play, 1.2f, frame);
        if (Hero::IsLocked(play.hero())) return play.keys.Move(0);
        float gap = LomisaBlastGap(*v.game, v.hero);
        if (!std::isnan(gap)) return StandAt(v, play, gap, 0.15f);
        if (HarshAura(*lomisa)) {
            if (auto* bird = FreeBird(*v.game, v.hero)) {
                Vector3 b = bird->transform()->position();
                StandAt(v, play, b.x);
                float up = b.y - v.hero.y;
                if (std::fabs(b.x - v.hero.x) < 1.5f && up > 0.8f && up < 4.f && !play.keys.jumping())
                    play.keys.Jump(Playthrough::jumpFrames);
            }
            return;
        }
        CloseInAndStrike(v, play, 1.3f, frame);
    };
}
}  // namespace tactics
