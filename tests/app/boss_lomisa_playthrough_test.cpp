#include <gtest/gtest.h>

#include "ArenaRun.h"
#include "Levels.h"
#include "enemies/bosses/BossLomisa.h"
#include "hero/CharHandler.h"

// Lomisa's grove on easy, as Sildra: the approach, the fight through both stages, the exit and the map.
TEST(LomisaPlaythrough, FromTheSpawnThroughHerTwoStagesToTheMap) {
    ArenaRun run{"boss_lomisa"};
    ASSERT_TRUE(run.play.hero());
    EXPECT_EQ(CharHandler::charHandler->currentDif, CharChoice::Difficult::EASY);
    EXPECT_FALSE(BossRoom::IsInited());
    EXPECT_TRUE(run.BreakTheSecretBehindTheSpawn());
    ASSERT_TRUE(run.WalkIntoTheArena()) << "stopped at x = " << run.play.HeroAt().x;
    auto* lomisa = dynamic_cast<BossLomisa*>(run.boss());
    ASSERT_TRUE(lomisa);
    EXPECT_EQ(lomisa->MaxHealth(), 300) << "the easy template";
    EXPECT_FALSE(run.DoorOpen());

    // Her stone hands shrug off damage; the other auras take it whole. A few real strikes first.
    run.play.Fight(fights::standing, 6, [&] { return lomisa->CurHealth() < lomisa->MaxHealth(); });
    auto hit = [&](int count) {
        ASSERT_TRUE(run.play.WaitFor([&] { return lomisa->auraID != 0; }, 20));
        lomisa->TakeDamage(count);
    };
    hit(lomisa->CurHealth() - lomisa->MaxHealth() / 2 + 1);
    run.game.Step(2);
    EXPECT_TRUE(lomisa->overlapStage) << "below half her hard stage runs";
    run.play.Fight(fights::standing, 4, [] { return false; });
    ASSERT_TRUE(run.play.HeroAlive());
    hit(lomisa->CurHealth());
    EXPECT_TRUE(lomisa->isDead);
    ASSERT_TRUE(run.play.WaitFor([] { return !BossRoom::IsInited(); }, 3)) << "the arena ends with her body";
    run.LeaveThroughTheExit(5, true);
}
