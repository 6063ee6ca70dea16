#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ArenaRun.h"
#include "Levels.h"
#include "Tactics.h"
#include "enemies/bosses/BossLomisa.h"
#include "enemies/bosses/BossSildra.h"
#include "enemies/bosses/LomisaBlast.h"
#include "enemies/bosses/LomisaUstrelBird.h"
#include "hero/CharHandler.h"

namespace {
// Lomisa fought as a player learns to: strike her close, send a bird to her once an aura grows harsh,
// and stand between the blast columns while they fire.
struct LomisaHands {
    ArenaRun& run;
    BossLomisa& lomisa;
    int frame = 0;

    Vector2 At(Transform* t) const { return {t->position().x, t->position().y}; }

    void Frame() {
        auto& keys = run.play.keys;
        Character* hero = run.play.hero();
        Vector2 h = run.play.HeroAt();
        float bossX = lomisa.transform()->position().x;
        ++frame;
        if (hero->lockPlayer) {
            keys.Move(0);
            keys.Step();
            return;
        }
        float gap = tactics::LomisaBlastGap(run.game, h);
        if (!std::isnan(gap)) {
            keys.Move(std::fabs(gap - h.x) > 0.15f ? (gap > h.x ? 1.f : -1.f) : 0.f);
        } else if (tactics::HarshAura(lomisa)) {
            if (auto* bird = tactics::FreeBird(run.game, h)) {
                Vector2 b = At(bird->transform());
                float dx = b.x - h.x;
                keys.Move(std::fabs(dx) > 0.4f ? (dx > 0 ? 1.f : -1.f) : 0.f);
                if (std::fabs(dx) < 1.5f && b.y - h.y > 0.8f && b.y - h.y < 4.f && !keys.jumping())
                    keys.Jump(Playthrough::jumpFrames);
            }
        } else {
            float dx = bossX - h.x;
            keys.Move(std::fabs(dx) > 1.3f ? (dx > 0 ? 1.f : -1.f) : 0.f);
            if (std::fabs(dx) < 2.f && frame % 6 == 0) {
                if ((dx > 0) != hero->facedRight()) keys.Face(dx);
                keys.Strike();
            }
        }
        keys.Step();
    }

    // Plays until she falls, the hero does or `seconds` pass; the seconds it took.
    double Play(double seconds) {
        int frames = 0;
        int limit = int(seconds * 60);
        while (frames < limit && !lomisa.isDead && run.play.HeroAlive()) {
            Frame();
            ++frames;
            if (frames % 300 == 0)
                std::printf("t=%d health=%d boss=%d aura=%d x=%.1f,%.1f bx=%.1f en=%d lock=%d\n", frames / 60,
                            run.play.hero()->health(), lomisa.CurHealth(), lomisa.auraID, run.play.HeroAt().x,
                            run.play.HeroAt().y, lomisa.transform()->position().x, run.play.hero()->energy(),
                            run.play.hero()->lockPlayer);
        }
        run.play.keys.ReleaseAll();
        return frames / 60.0;
    }
};

void PlayLomisa(CharChoice::Difficult difficulty, double within) {
    ArenaRun run{"boss_lomisa"};
    run.game.LoadSceneText(levels::File("boss_lomisa", "", difficulty), "boss_lomisa").Step(2);
    ASSERT_TRUE(run.WalkIntoTheArena()) << "stopped at x = " << run.play.HeroAt().x;
    auto* lomisa = dynamic_cast<BossLomisa*>(run.boss());
    ASSERT_TRUE(lomisa);
    LomisaHands hands{run, *lomisa};
    double took = hands.Play(within);
    std::printf("Lomisa fight: %.1f s, hero health %d, boss %d\n", took, run.play.hero()->health(),
                lomisa->CurHealth());
    EXPECT_TRUE(lomisa->isDead) << "her health " << lomisa->CurHealth();
    EXPECT_TRUE(run.play.HeroAlive());
    EXPECT_GT(run.play.hero()->health(), 0);
}

// Sildra fought by chasing her: to where she retreats while she walks, at her side and striking when she
// stands.
struct SildraHands {
    ArenaRun& run;
    BossSildra& sildra;
    int frame = 0;
    double stageTwoAt = -1, stageThreeAt = -1;

    void Frame() {
        auto& keys = run.play.keys;
        Character* hero = run.play.hero();
        Vector2 h = run.play.HeroAt();
        Vector3 at = sildra.escapeWalk ? sildra.bestPoint : sildra.transform()->position();
        ++frame;
        float dx = at.x - h.x;
        keys.Move(std::fabs(dx) > 1.f ? (dx > 0 ? 1.f : -1.f) : 0.f);
        if (!sildra.escapeWalk && std::fabs(dx) < 1.8f && frame % 6 == 0) {
            if ((dx > 0) != hero->facedRight()) keys.Face(dx);
            keys.Strike();
        }
        keys.Step();
    }

    double Play(double seconds) {
        int frames = 0;
        int limit = int(seconds * 60);
        while (frames < limit && !sildra.isDead && run.play.HeroAlive()) {
            Frame();
            ++frames;
            if (sildra.enterStageTwo && stageTwoAt < 0) stageTwoAt = frames / 60.0;
            if (sildra.enterStageThree && stageThreeAt < 0) stageThreeAt = frames / 60.0;
            if (frames % 600 == 0)
                std::printf("t=%d health=%d boss=%d\n", frames / 60, run.play.hero()->health(),
                            sildra.CurHealth());
        }
        run.play.keys.ReleaseAll();
        return frames / 60.0;
    }
};

void PlaySildra(CharChoice::Difficult difficulty, double within) {
    ArenaRun run{"boss_sildra"};
    run.game.LoadSceneText(levels::File("boss_sildra", "", difficulty), "boss_sildra").Step(2);
    ASSERT_TRUE(run.WalkIntoTheArena()) << "stopped at x = " << run.play.HeroAt().x;
    auto* sildra = dynamic_cast<BossSildra*>(run.boss());
    ASSERT_TRUE(sildra);
    SildraHands hands{run, *sildra};
    double took = hands.Play(within);
    std::printf("Sildra fight: %.1f s (stage two %.1f, three %.1f), hero health %d, boss %d\n", took,
                hands.stageTwoAt, hands.stageThreeAt, run.play.hero()->health(), sildra->CurHealth());
    EXPECT_TRUE(sildra->isDead) << "her health " << sildra->CurHealth();
    EXPECT_TRUE(run.play.HeroAlive());
}
}  // namespace

TEST(BossFightPlaythrough, LomisaIsWonByKeysOnEasy) { PlayLomisa(CharChoice::Difficult::EASY, 150); }
TEST(BossFightPlaythrough, LomisaIsWonByKeysOnHard) { PlayLomisa(CharChoice::Difficult::HARD, 300); }
TEST(BossFightPlaythrough, SildraIsWonByKeysOnEasy) { PlaySildra(CharChoice::Difficult::EASY, 150); }
TEST(BossFightPlaythrough, SildraIsWonByKeysOnHard) { PlaySildra(CharChoice::Difficult::HARD, 300); }
