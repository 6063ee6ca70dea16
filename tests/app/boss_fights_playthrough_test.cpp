/*
 * Fights the Lomisa boss from the arena entry to her death using key input alone, once per
 * difficulty. PlayLomisa loads the level at the wanted difficulty, walks the hero in and hands the
 * run and the boss to LomisaHands. Its Play loop calls Frame until someone falls or time runs out,
 * and Frame picks one reaction from the current positions. The checks afterwards read the same
 * live boss and hero, so nothing may reload the scene in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ArenaRun.h"
#include "Levels.h"
#include "Tactics.h"
#include "enemies/bosses/BossLomisa.h"
#include "enemies/bosses/LomisaBlast.h"
#include "enemies/bosses/LomisaUstrelBird.h"

namespace {
// Lomisa fought as a player learns to: strike her close, send a bird to her once an aura grows harsh,
// and stand between the blast columns while they fire.
struct LomisaHands {
    ArenaRun& run;
    BossLomisa& lomisa;
    int frame = 0;

    Vector2 At(Transform* t) const { return {t->position().x, t->position().y}; }

    // Every path ends in exactly one keys.Step, which moves the game on, because Play counts each
    // call as a sixtieth of a second.
    void Frame() {
        auto& keys = run.play.keys;
        Character* hero = run.play.hero();
        Vector2 h = run.play.HeroAt();
        float bossX = lomisa.transform()->position().x;
        ++frame;
        if (Hero::IsLocked(hero)) {
            keys.Move(0);
            keys.Step();
            return;
        }
        float gap = tactics::LomisaBlastGap(run.game, h);
        // NaN means there is no gap to stand in. A gap outranks both the aura and striking, and
        // the 0.15 dead zone keeps him from jittering around it.
        if (!std::isnan(gap)) {
            keys.Move(std::fabs(gap - h.x) > 0.15f ? (gap > h.x ? 1.f : -1.f) : 0.f);
        } else if (tactics::HarshAura(lomisa)) {
            if (auto* bird = tactics::FreeBird(run.game, h)) {
                Vector2 b = At(bird->transform());
                float dx = b.x - h.x;
                keys.Move(std::fabs(dx) > 0.4f ? (dx > 0 ? 1.f : -1.f) : 0.f);
                // With the hero at height 0, a bird at height 2 and 1 unit aside is jumped at,
                // while one at height 0.5 is not.
                if (std::fabs(dx) < 1.5f && b.y - h.y > 0.8f && b.y - h.y < 4.f && !keys.jumping())
                    keys.Jump(Playthrough::jumpFrames);
            }
        } else {
            float dx = bossX - h.x;
            keys.Move(std::fabs(dx) > 1.3f ? (dx > 0 ? 1.f : -1.f) : 0.f);
            // Every sixth frame gives at most ten strikes a second.
            if (std::fabs(dx) < 2.f && frame % 6 == 0) {
                if ((dx > 0) != Hero::FacedRight(hero)) keys.Face(dx);
                keys.Strike();
            }
        }
        keys.Step();
    }

    // Plays until she falls, the hero does or `seconds` pass; the seconds it took.
    double Play(double seconds) {
        int frames = 0;
        // 150 seconds allow 9000 frames.
        int limit = int(seconds * 60);
        while (frames < limit && !lomisa.isDead && run.play.HeroAlive()) {
            Frame();
            ++frames;
        }
        // No key may stay held into the caller's later waits.
        run.play.keys.ReleaseAll();
        return frames / 60.0;
    }
};

void PlayLomisa(CharChoice::Difficult difficulty, int maxHealth, double within) {
    ArenaRun run{"boss_lomisa"};
    run.game.LoadSceneText(levels::File("boss_lomisa", "", difficulty), "boss_lomisa").Step(2);
    ASSERT_TRUE(run.WalkIntoTheArena()) << "stopped at x = " << run.play.HeroAt().x;
    auto* lomisa = dynamic_cast<BossLomisa*>(run.boss());
    ASSERT_TRUE(lomisa);
    EXPECT_EQ(lomisa->MaxHealth(), maxHealth) << "the difficulty's template";
    LomisaHands hands{run, *lomisa};
    double took = hands.Play(within);
    std::printf("Lomisa fight: %.1f s, hero health %d, boss %d\n", took, Hero::Health(run.play.hero()),
                lomisa->CurHealth());
    EXPECT_TRUE(lomisa->isDead) << "her health " << lomisa->CurHealth();
    EXPECT_TRUE(run.play.HeroAlive());
    EXPECT_GT(Hero::Health(run.play.hero()), 0);
    EXPECT_TRUE(run.play.WaitFor([] { return !BossRoom::IsInited(); }, 3)) << "the arena ends with her body";
}
}  // namespace

TEST(BossFightPlaythrough, LomisaIsWonByKeysOnEasy) { PlayLomisa(CharChoice::Difficult::EASY, 300, 150); }
TEST(BossFightPlaythrough, LomisaIsWonByKeysOnHard) { PlayLomisa(CharChoice::Difficult::HARD, 450, 300); }
