// An item used at once shows what it gave as a floating gain over the hero, in the colour of what it is.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "hero/Hero.h"
#include "platform/core/SceneLoader.h"
#include "ui/UIDamageFrame.h"
#include "ui/UIDamageNumbers.h"
#include "world/CollectableItem.h"

// Runs once for each kind of potion. The hero walks right into the item, and the test checks the
// number and colour of the one frame that appears.
TEST(CollectableNumbers, AnInstantItemShowsItsGainOverTheHero) {
    struct Case {
        const char* itemType;
        float value;
        Color colour;
    } cases[] = {{"Energy", 20.7f, {0.396f, 0.32f, 0.968f, 1}}, {"Health", 20.7f, {0.88f, 1.02f, 0, 1}}};
    for (const auto& c : cases) {
        // The flat scene is extended in memory with the interface that draws the numbers and a
        // potion at x = 3, in the hero's path.
        nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
        doc["objects"].push_back(
            {{"id", 900}, {"name", "Numbers"}, {"template", "templates/ui/LevelInterface"}});
        doc["objects"].push_back({{"id", 901},
                                  {"name", "Potion"},
                                  {"position", {3, 0.5}},
                                  {"template", "templates/world/EnergyPotion"}});
        TestGame game;
        game.LoadSceneText(doc.dump(), "flat_ground").Step(1);
        auto* item = game.Find<CollectableItem>();
        // The same potion template serves both cases; its type and value are overwritten before
        // the hero reaches it.
        item->instantUse = true;
        item->type = c.itemType == std::string("Energy") ? CollectableItem::GameItemType::Energy
                                                         : CollectableItem::GameItemType::Health;
        item->value = c.value;
        Character* hero = Hero::Active();
        // Starts the hero at 10 energy so that there is a gain to show.
        if (c.itemType == std::string("Energy")) Hero::SetEnergy(hero, 10);
        // Frames are compared with this count, so ones already in the scene don't matter.
        size_t before = game.FindAll<UIDamageFrame>().size();
        game.Press("D");
        ASSERT_TRUE(game.RunUntil([&] { return !game.Object("Potion"); }, 240)) << c.itemType;
        game.Release("D").Step(1);
        ASSERT_EQ(game.FindAll<UIDamageFrame>().size(), before + 1) << c.itemType;
        UIDamageFrame* frame = game.FindAll<UIDamageFrame>().back();
        // Gains are kept as negative numbers, and the fraction is cut off, not rounded: 20.7
        // becomes -20, not -21.
        EXPECT_EQ(UIDamageNumbers::damageNumbers->lastNumber, -20) << c.itemType << ": the gain, truncated";
        EXPECT_EQ(frame->color, c.colour) << c.itemType;
    }
}

// The nested "lang" object must fill the item's fields, with the Cyrillic text arriving unchanged.
TEST(CollectableNumbers, TheItemsNameLoadsFromSceneData) {
    TestGame game;
    game.LoadSceneText(
        R"({"objects": [{"name": "Gem", "components": [{"type": "CollectableItem", "link": "Gem",
        "lang": {"engVar": "Gem", "rusVar": "Самоцвет"}}]}]})");
    auto* item = game.Find<CollectableItem>();
    EXPECT_EQ(item->lang.engVar, "Gem");
    EXPECT_EQ(item->lang.rusVar, "Самоцвет");
}
