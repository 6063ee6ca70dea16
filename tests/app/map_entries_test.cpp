#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "app/sandbox/SandboxExit.h"
#include "hero/CharHandler.h"
#include "hero/Hero.h"
#include "level/UILevelInfo.h"
#include "platform/core/SceneManager.h"
#include "ui/UICinematic.h"
#include "ui/UIMapDraw.h"
#include "world/NextLevel.h"
#include "world/OpenLevelMap.h"

// Every entry of the map leads to its level (through a cut-scene where one comes first), and the level
// carries the entry's number: its statistics' id, its exit back to the map, the next entry it opens and
// the hero the entry stores. Levels still built on the development stand-ins are not held to it.
TEST(MapEntries, EachLevelCarriesItsEntrysNumbers) {
    std::vector<UIMapDraw::LevelData> entries;
    {
        TestGame game{"level_map"};
        game.Step(1);
        ASSERT_TRUE(game.Find<UIMapDraw>());
        entries = game.Find<UIMapDraw>()->levels;
    }
    ASSERT_EQ(entries.size(), 10u);
    const int map = TestGame::SceneNumber("level_map");
    for (int n = 1; n <= int(entries.size()); ++n) {
        const UIMapDraw::LevelData& entry = entries[n - 1];
        TestGame game;
        game.LoadScene(std::to_string(entry.levelID)).Step(2);
        if (UICinematic* show = game.Find<UICinematic>())
            game.LoadScene(std::to_string(show->nextLevel)).Step(2);  // the level the cut-scene ends in
        std::string level = SceneManager::GetActiveScene()->name();
        SCOPED_TRACE("entry " + std::to_string(n) + ", " + level);
        if (game.Find<SandboxExit>()) continue;
        ASSERT_TRUE(CharHandler::charHandler);
        EXPECT_EQ(CharHandler::charHandler->levelCharacter, entry.levelCharacter);
        ASSERT_TRUE(Hero::Active());
        EXPECT_EQ(Hero::Kind(Hero::Active()), entry.levelCharacter) << "the hero placed";
        if (game.Find<UILevelInfo>()) {
            EXPECT_EQ(UILevelInfo::levelID(), n);
        }
        for (NextLevel* exit : game.FindAll<NextLevel>())
            EXPECT_EQ(exit->nextLevel, map) << "back to the map";
        OpenLevelMap* opens = game.Find<OpenLevelMap>();
        if (opens && n < int(entries.size())) {
            EXPECT_EQ(opens->openLevelID, n + 1);
        }
    }
}
