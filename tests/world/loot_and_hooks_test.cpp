/*
 * Runs small scenes and the shared world_test scene to check loot, coins, stored collectables and
 * old door hooks. The loot tests read what was rolled after loading, then trigger the throw and
 * count the objects it leaves. The collectables test plays the same scene in two games and carries
 * the preferences file from one to the other by hand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "Levels.h"
#include "TestGame.h"
#include "level/UILevelInfo.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Prefs.h"
#include "world/Hearth.h"
#include "world/NPCLoot.h"
#include "world/OneCoin.h"
#include "world/openquest.h"

namespace {
// Converts seconds to steps at 60 a second. Rounding keeps a product just under a whole number
// from losing a step; 15 seconds give 900.
int Frames(double seconds) { return int(std::lround(seconds * 60)); }

// A level with statistics, a loot handler whose table gives a boss 7 coins, and one enemy's loot settings.
std::string LootLevel(const std::string& loot) {
    // The argument is spliced into the NPCLoot component after its type, so it must be a list of
    // fields without outer braces. The handler's table gives 7 coins at index 5 and 1 elsewhere,
    // so a boss that read a neighbouring entry would show up as 1.
    return R"({"name": "loot", "objects": [
        {"id": 1, "name": "Info", "components": [{"type": "UILevelInfo", "coinsCount": 10}]},
        {"id": 2, "name": "Handler", "components": [{"type": "NPCLootHandler", "coinPreff": "templates/world/Coin",
            "lootBase": [{"expectedCoins": 1}, {"expectedCoins": 1}, {"expectedCoins": 1}, {"expectedCoins": 1},
                         {"expectedCoins": 1}, {"expectedCoins": 7}]}]},
        {"id": 3, "name": "Enemy", "position": [0, 50], "components": [{"type": "NPCLoot", )" +
           loot + R"(}]}]})";
}
}  // namespace

// In the boss case the enemy's own 99 coins must be ignored in favour of the table's 7. In the
// solid case two hearts must fall although their chance is 0.
TEST(WorldLoot, RolledAtLevelStartAndThrownAtDeath) {
    struct Case {
        const char* loot;
        int coins, hearts;
        const char* why;
    } cases[] = {
        {R"("lootType": "SOLID", "lootBase": {"expectedCoins": 3, "itemsForDrop": [
            {"preff": "templates/world/Heart", "chance": 0, "expectedItems": 2}]})",
         3, 2, "a solid drop ignores chances"},
        {R"("lootType": "DEFAULT", "NPCrank": "BOSS", "lootBase": {"expectedCoins": 99})", 7, 0,
         "a boss rolls from the sixth table entry"},
        {R"("lootType": "RECALCULATE", "lootBase": {"expectedCoins": 5, "itemsForDrop": [
            {"preff": "templates/world/Heart", "chance": 100, "expectedItems": 1}]})",
         5, 1, "recalculated from its own settings; chance 100 always drops"},
    };
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(LootLevel(c.loot));
        game.Step(2);
        // The level itself declares 10 coins, so the solid case must read 10 + 3 = 13 while the
        // enemy is still alive. This shows that the roll is made before the throw.
        EXPECT_EQ(levels::Placed().coins, 10 + c.coins) << c.why << ": counted in the level's total";
        EXPECT_TRUE(game.FindAll<OneCoin>().empty()) << c.why << ": nothing drops before the death";
        // The throw is called directly, so no fight or death animation has to be played.
        game.Find<NPCLoot>()->RiseLoot();
        game.Step(1);
        EXPECT_EQ(int(game.FindAll<OneCoin>().size()), c.coins) << c.why;
        EXPECT_EQ(int(game.FindAll<Hearth>().size()), c.hearts) << c.why;
    }
}

TEST(WorldLoot, RandomRangeExcludesItsUpperBound) {
    // Each entry starts with a comma because the handler always comes first in the objects array.
    // The ids run from 10 to 69, clear of the handler's 2.
    std::string enemies;
    for (int i = 0; i < 60; ++i)
        enemies += R"(, {"id": )" + std::to_string(10 + i) +
                   R"(, "name": "E", "components": [{"type": "NPCLoot", "lootType": "RECALCULATE",
                   "lootBase": {"useRandomRange": true, "expectedCoinsMin": 2, "expectedCoinsMax": 5}}]})";
    TestGame game;
    game.LoadSceneText(R"({"name": "r", "objects": [{"id": 2, "name": "Handler", "components": [
        {"type": "NPCLootHandler"}]})" +
                       enemies + "]}");
    game.Step(1);
    // Slots 2, 3 and 4 count the allowed rolls, while 0, 1 and 5 collect the wrong ones.
    int seen[6] = {};
    // Clamping keeps a wild roll inside the array: -3 lands in slot 0 and 9 in slot 5, and both
    // make the next check fail.
    for (NPCLoot* loot : game.FindAll<NPCLoot>()) ++seen[std::clamp(loot->lootBase.expectedCoins, 0, 5)];
    EXPECT_EQ(seen[0] + seen[1] + seen[5], 0) << "only 2, 3 or 4";
    // The rolls are random, so this relies on numbers: with equal odds, 60 rolls miss a given
    // value with probability (2/3)^60, far below one in a billion.
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[4], 0);
}

TEST(WorldCoins, EachCoinKeepsItsShineAboveItsFace) {
    TestGame game("world_test");
    for (const char* name : {"Coin 1", "Coin 2", "Coin 3"}) {
        GameObject* coin = game.Object(name);
        ASSERT_TRUE(coin) << name;
        auto* face = coin->GetComponent<SpriteRenderer>();
        auto* shine = game.Object(std::string(name) + "/Shine")->GetComponent<SpriteRenderer>();
        EXPECT_GT(shine->sortingOrder, face->sortingOrder) << name;
    }
}

TEST(WorldCollectables, StoredOnesStayTakenAfterARestartOfTheGame) {
    // The process id in the name keeps test processes running side by side from overwriting one
    // another's copy.
    const auto kept = std::filesystem::temp_directory_path() /
                      ("world-restart-prefs-" + std::to_string(getpid()) + ".json");
    {
        // The inner scope ends the first game before the second is made; the file is copied out
        // while the first still exists.
        TestGame game("world_test");
        game.Press("D").Step(Frames(15));
        ASSERT_EQ(Prefs::GetInt("Collectable_Gem_id_1"), 1);
        std::filesystem::copy_file(Prefs::FilePath(), kept,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The game starts again on the same saved preferences: the gem and the secret vase are gone and count as
    // found secrets.
    TestGame game;
    // The order matters: the new game's preferences are closed, the file is replaced, and opening
    // them again reads the saved values. The scene is loaded after that, so its objects see the
    // gem as already taken when they start.
    Prefs::Close();
    std::filesystem::copy_file(kept, game.saveDir() / Prefs::FilePath().filename(),
                               std::filesystem::copy_options::overwrite_existing);
    Prefs::Open(game.saveDir());
    std::filesystem::remove(kept);
    game.LoadScene("world_test").Step(2);
    EXPECT_FALSE(game.Object("Gem"));
    EXPECT_FALSE(game.Object("Secret Vase"));
    EXPECT_EQ(levels::Found().secrets, 2);
    // The same 15-second walk that took the gem before must leave its count at 1.
    game.Press("D").Step(Frames(15));
    EXPECT_EQ(Prefs::GetInt("Item_Gem"), 1) << "not taken a second time";
}

TEST(WorldDoorHooks, OlderHooksOpenNothingAndSayItOnce) {
    for (const char* type : {"openquest", "dvegeneeimage"}) {
        TestGame game;
        game.LoadSceneText(
            std::string(R"({"name": "d", "objects": [{"id": 1, "name": "Old Door", "components": [
            {"type": ")") +
            type + R"(", "timeToOpen": 0.2}]}]})");
        // The hook is the door's sole component, so taking the first Behaviour works for both
        // types without naming either class.
        auto* hook = game.Object("Old Door")->GetComponents<Behaviour>().front();
        hook->CallMethod("Opendor");
        hook->CallMethod("Opendor");
        // Half a second outlasts the 0.2 of timeToOpen, so a message written late would be counted
        // too.
        game.Run(0.5);
        auto said = std::count_if(game.logs().begin(), game.logs().end(), [](const std::string& l) {
            return l.find("no door to open") != std::string::npos;
        });
        EXPECT_EQ(said, 1) << type;
        // The search finds a component in the openquest round alone; in the other it gives null
        // and the check is skipped.
        if (auto* quest = game.Find<openquest>()) {
            EXPECT_TRUE(quest->isOpen);
        }
    }
}
