#include <gtest/gtest.h>

#include "Levels.h"
#include "TestGame.h"
#include "enemies/Enemy.h"
#include "hero/CharHandler.h"
#include "level/UILevelInfo.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"
#include "world/Checkpoint.h"
#include "world/Destructable.h"
#include "world/ItemCatch.h"
#include "world/NPCLoot.h"
#include "world/OneCoin.h"
#include "world/RandomLoot.h"

namespace {
// A breakable prop that always drops one coin.
bool DropsACoin(const RandomLoot* loot) {
    return loot->loot.size() == 1 && loot->loot[0].chance >= 100 &&
           loot->loot[0].item.path == "templates/world/Coin";
}
}  // namespace

// The end screen's totals must be what the player can find: the placed coins, the coins in crates and in
// the enemies' loot, the enemies of the chosen difficulty, the items and the secret props.
TEST(LevelStatistics, TotalsMatchWhatIsPlacedOnEitherDifficulty) {
    for (const char* scene : {"tutorial", "meadow", "hills", "forest", "caves", "snowfield", "ruins"})
        for (CharChoice::Difficult difficulty : {CharChoice::Difficult::EASY, CharChoice::Difficult::HARD}) {
            TestGame game;
            game.LoadSceneText(levels::File(scene, "", difficulty), scene);
            game.Step(2);
            const std::string what =
                std::string(scene) + (difficulty == CharChoice::Difficult::HARD ? " on hard" : " on easy");
            ASSERT_TRUE(UILevelInfo::levelInfo) << what;
            ASSERT_EQ(CharHandler::charHandler->currentDif, difficulty);

            int coins = int(game.FindAll<OneCoin>().size()), lootCoins = 0, enemies = 0, secrets = 0;
            for (RandomLoot* loot : game.FindAll<RandomLoot>()) coins += DropsACoin(loot) ? 1 : 0;
            for (Enemy* e : game.FindAll<Enemy>())
                if (e->gameObject()->activeInHierarchy()) ++enemies;
            for (NPCLoot* loot : game.FindAll<NPCLoot>())
                if (loot->gameObject()->activeInHierarchy()) lootCoins += loot->lootBase.expectedCoins;
            for (Destructable* d : game.FindAll<Destructable>()) secrets += d->secretPreffsID.empty() ? 0 : 1;

            EXPECT_GT(coins, 10) << what;
            EXPECT_EQ(UILevelInfo::levelInfo->coinsCount, coins) << what;
            EXPECT_EQ(levels::Placed().coins, coins + lootCoins) << what << ": with the loot's coins";
            EXPECT_GT(enemies, 0) << what;
            EXPECT_EQ(levels::Placed().kills, enemies) << what;
            EXPECT_EQ(levels::Placed().items, int(game.FindAll<ItemCatch>().size())) << what;
            EXPECT_GT(secrets, 0) << what;
            EXPECT_EQ(levels::Placed().secrets, secrets) << what;
        }
}

// A flag brings the hero back 0.5 right of and 1.4 below itself: that spot must be standing ground, not
// air or the inside of a block, and each level has at least one flag.
TEST(LevelCheckpoints, EveryFlagRespawnsTheHeroOnTheGround) {
    for (const char* scene : {"tutorial", "meadow", "hills", "forest", "caves", "snowfield", "ruins"}) {
        TestGame game{scene};
        game.Step(2);
        auto flags = game.FindAll<Checkpoint>();
        EXPECT_FALSE(flags.empty()) << scene;
        for (Checkpoint* flag : flags) {
            Vector3 p = flag->transform()->position();
            Vector2 respawn{p.x + 0.5f, p.y - 1.4f};
            auto hit =
                Physics2D::Raycast({respawn.x, respawn.y + 0.5f}, {0, -1}, 1, LayerMask::GetMask({"Ground"}));
            ASSERT_TRUE(hit) << scene << ": nothing to stand on under the respawn of the flag at " << p.x;
            EXPECT_GT(hit.distance, 0)
                << scene << ": the respawn of the flag at " << p.x << " is inside a block";
            EXPECT_NEAR(hit.point.y, respawn.y, 0.05f) << scene << ": the flag at " << p.x;
        }
    }
}
