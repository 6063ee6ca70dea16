#include <gtest/gtest.h>

#include "arena_run.h"
#include "enemies/bosses/BossSildra.h"
#include "world/NextLevel.h"

// Sildra's arena on easy: walked into from the spawn, her health driven down through the damage
// operations stage by stage while her stages run, the arena ends with her body and the exit opens.
TEST(SildraPlaythrough, FromTheSpawnThroughHerStagesToTheOpenExit) {
    ArenaRun run{"boss_sildra"};
    ASSERT_TRUE(run.play.hero());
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
    if (run.game.FindAll<NextLevel>().empty()) {
        // Her arena has no level exit yet: the door that leads out is what opens.
        EXPECT_TRUE(run.play.WaitFor([&] { return run.DoorOpen(); }, 3));
        return;
    }
    run.LeaveThroughTheExit(0);
}
