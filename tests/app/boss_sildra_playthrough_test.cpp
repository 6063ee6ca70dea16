#include <gtest/gtest.h>

#include "arena_run.h"
#include "enemies/bosses/BossSildra.h"
#include "platform/storage/Prefs.h"
#include "world/NextLevel.h"

// Sildra's lake on easy, as Sildra: the secret behind the spawn, the approach, her health driven down
// through the damage operations stage by stage while her stages run, the arena ends with her body, and
// the exit behind the opened door leads through the statistics to the map with the coins banked.
TEST(SildraPlaythrough, FromTheSpawnThroughHerStagesToTheMap) {
    ArenaRun run{"boss_sildra"};
    ASSERT_TRUE(run.play.hero());
    EXPECT_TRUE(run.BreakTheSecretBehindTheSpawn());
    ASSERT_TRUE(run.WalkIntoTheArena()) << "stopped at x = " << run.play.HeroAt().x;
    auto* sildra = dynamic_cast<BossSildra*>(run.boss());
    ASSERT_TRUE(sildra);
    ASSERT_TRUE(run.play.WaitFor([&] { return sildra->isStarted; }, 3));
    auto hitTo = [&](int percent) {
        sildra->isImmortal = false;
        sildra->TakeInstantDamage(sildra->CurHealth() - sildra->MaxHealth() * percent / 100);
    };
    for (int percent : {70, 30}) {
        hitTo(percent);
        run.play.WaitFor([] { return false; }, 3);  // the stage runs
        ASSERT_TRUE(run.play.HeroAlive()) << percent;
        ASSERT_TRUE(sildra->gameObject()->activeInHierarchy()) << percent;
    }
    EXPECT_TRUE(sildra->enterStageThree);
    sildra->isImmortal = false;
    sildra->TakeInstantDamage(sildra->CurHealth() + 10);  // a hit's share rounds down: more than she has
    EXPECT_TRUE(sildra->isDead);
    ASSERT_TRUE(run.play.WaitFor([] { return !BossRoom::IsInited(); }, 3)) << "the arena ends with her body";
    ASSERT_TRUE(run.play.HeroAlive());
    EXPECT_EQ(UILevelInfo::GetData(Tally::secrets, false), 1) << "the secret is counted";
    run.LeaveThroughTheExit(0);
    // The last entry of the map opens nothing after it.
    EXPECT_FALSE(Prefs::HasKey("LevelVisible_11"));
}
