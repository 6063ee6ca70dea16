#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"
#include "enemies/Enemy.h"
#include "hero/DeathTrecker.h"
#include "hero/Hero.h"
#include "level/UILevelInfo.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"
#include "world/SmartPackerHandler.h"
#include "world/SmartPackerManager.h"

namespace {
// The feature is off in the game; these tests switch it on for their own run.
struct PackedOn {
    PackedOn() { SmartPackerManager::USE_PACKAGE_SYSTEM = true; }
    ~PackedOn() {
        SmartPackerManager::USE_PACKAGE_SYSTEM = false;
        SmartPackerManager::waitForLoading = false;
    }
};

std::vector<SmartPackerHandler*> Marked(TestGame& game, bool enemies) {
    std::vector<SmartPackerHandler*> out;
    for (SmartPackerHandler* h : game.FindAll<SmartPackerHandler>())
        if (h->isEnemy == enemies) out.push_back(h);
    return out;
}
}  // namespace

// Switched on: a level sent to the background is written whole, and coming back through the loader puts
// it back as it was: a killed enemy stays gone, a hurt one keeps its health and place, the picked-up coins
// and the other statistics stand, and the hero returns to his checkpoint.
TEST(PackedState, ALevelIsWrittenWholeAndTheLoaderRestoresIt) {
    PackedOn on;
    TestGame game("meadow");
    game.Step(3);
    ASSERT_TRUE(SmartPackerManager::manager) << "the level set-up adds the manager";
    std::vector<SmartPackerHandler*> enemies = Marked(game, true), coins = Marked(game, false);
    ASSERT_GE(enemies.size(), 2u);
    ASSERT_GE(coins.size(), 2u);
    std::string killedLink = enemies[0]->uniqLink, hurtLink = enemies[1]->uniqLink;
    Destroy(enemies[0]->gameObject());
    Enemy* hurt = enemies[1]->GetComponent<Enemy>();
    hurt->SetHealth(3);
    hurt->transform()->SetPosition(hurt->transform()->position() + Vector3{0.5f, 0, 0});
    const Vector3 hurtAt = hurt->transform()->position();
    Destroy(coins[0]->gameObject());
    UILevelInfo::AddData(Tally::coins, 2);
    UILevelInfo::AddData(Tally::secrets, 1);
    const int coinsTotal = UILevelInfo::GetData(Tally::coins, true);
    const Vector3 start = Hero::Position(Hero::Active());
    const Vector2 checkpoint{start.x + 0.75f, start.y + 0.5f};  // no coin there
    DeathTrecker::deathTrecker->checkPoint = checkpoint;
    game.Step(2);

    SmartPackerManager::SaveAllData();
    const std::string text = Prefs::GetString("SaveString", "empty");
    for (const char* record : {"meta-pos:", "kill:", "obj:", "meta-char:", "meta-coins:", "meta-enemies:",
                               "meta-items:", "meta-secrets:", "meta-state:0:0:"})
        EXPECT_NE(text.find(record), std::string::npos) << record << " in " << text;
    EXPECT_NE(text.find("kill:" + killedLink), std::string::npos);
    EXPECT_NE(text.find("meta-coins:" + std::to_string(coinsTotal) + ":2"), std::string::npos) << text;

    const int meadow = TestGame::SceneNumber("meadow");
    Prefs::SetInt("_LoadedScene", meadow);
    SmartPackerManager::waitForLoading = true;
    LoadingSceneManager::LoadScene(meadow);
    ASSERT_TRUE(game.ArriveIn("LoadingScene"));
    ASSERT_TRUE(game.ArriveIn("meadow"));
    ASSERT_TRUE(game.RunUntil([] { return !SmartPackerManager::waitForLoading; }, 300))
        << "the loader restores";
    game.Step(2);
    std::vector<SmartPackerHandler*> back = Marked(game, true);
    for (SmartPackerHandler* h : back) EXPECT_NE(h->uniqLink, killedLink) << "the killed enemy is gone";
    Enemy* again = nullptr;
    for (SmartPackerHandler* h : back)
        if (h->uniqLink == hurtLink) again = h->GetComponent<Enemy>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->CurHealth(), 3);
    EXPECT_NEAR(again->transform()->position().x, hurtAt.x, 0.01f);
    EXPECT_EQ(UILevelInfo::GetData(Tally::coins, false), 2);
    EXPECT_EQ(UILevelInfo::GetData(Tally::secrets, false), 1);
    EXPECT_EQ(Hero::Coins(Hero::Active()), 2);
    Vector3 h = Hero::Position(Hero::Active());
    EXPECT_NEAR(h.x, checkpoint.x, 0.01f);
    EXPECT_EQ(Prefs::GetString("SaveString", "x"), "") << "the string is consumed";
}

// Off, as the game ships: the level set-up still adds the manager, but nothing is marked or written.
TEST(PackedState, SwitchedOffNothingIsMarkedOrWritten) {
    TestGame game("meadow");
    game.Step(3);
    ASSERT_TRUE(SmartPackerManager::manager);
    EXPECT_TRUE(game.FindAll<SmartPackerHandler>().empty());
    SmartPackerManager::SaveAllData();
    EXPECT_FALSE(Prefs::HasKey("SaveString"));
}
