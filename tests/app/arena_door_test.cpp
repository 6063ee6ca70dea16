#include <gtest/gtest.h>

#include "Levels.h"
#include "Playthrough.h"
#include "enemies/bosses/BossRoom.h"
#include "platform/core/GameObject.h"
#include "platform/services/Device.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/UILevelEnd.h"
#include "world/DoorSystem.h"

// The arena's exit is shut while the boss lives: the hero runs into it, jumps at it, and stays inside.
// Once the boss falls it opens and the same run takes him out to the statistics.
TEST(ArenaDoor, HoldsTheHeroUntilTheBossFallsThenLetsHimOut) {
    for (const char* scene : {"boss_ubrek", "boss_sildra", "boss_lomisa"}) {
        SCOPED_TRACE(scene);
        LoadingSceneManager::loadingInProgress = false;
        TestGame game;
        game.LoadSceneText(levels::AtTheCheckpoint(scene, CharChoice::Difficult::EASY), scene);
        game.Run(0.5);
        Playthrough play{game};
        ASSERT_TRUE(play.hero());
        float door = game.Object("Exit")->transform()->position().x;
        ASSERT_TRUE(play.RunTo(game.Object("Arena Trigger")->transform()->position().x + 1.5f, 30));
        ASSERT_TRUE(play.WaitFor([] { return BossRoom::IsInited(); }, 1));
        Hero::SetImmortality(play.hero(), 1e9f);  // the boss's attacks are not what this holds to
        EXPECT_FALSE(play.RunTo(door + 2, 15)) << "the shut exit stops him";
        ASSERT_TRUE(play.hero());
        ASSERT_LT(play.HeroAt().x, door) << "he is still in the arena";
        EXPECT_FALSE(UILevelEnd::isActive());

        ASSERT_TRUE(BossRoom::bossRoom);
        // A Ref: the fallen boss is destroyed while this waits.
        Ref<EnemyBoss> boss = BossRoom::bossRoom->currentBoss;
        ASSERT_TRUE(boss);
        ASSERT_TRUE(play.WaitFor(
            [&] {
                if (boss && !boss->isDead) boss->TakeDamage(boss->CurHealth());
                return !BossRoom::IsInited();
            },
            45));
        ASSERT_TRUE(play.WaitFor([&] { return game.Find<DoorSystem>()->isOpen; }, 3));
        EXPECT_TRUE(play.WalkIntoTheExit(10))
            << "the opened exit lets him through; stopped at x = " << play.HeroAt().x;
        Device::Reset();
    }
}
