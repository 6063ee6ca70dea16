#include <gtest/gtest.h>

#include "Levels.h"
#include "Routes.h"
#include "TestGame.h"
#include "level/UILevelInfo.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "ui/UICinematic.h"
#include "ui/UILevelEnd.h"
#include "ui/UIMapDraw.h"
#include "ui/UIModalWindow.h"
#include "ui/UITotalMenuManager.h"
#include "world/OpenLevelMap.h"

namespace {

// One player's road with one kind of device: the menu's Play, the map's first entry, the easy
// difficulty, the confirmation, the prologue skipped, the level walked to its exit (with the keys, as
// its playthrough does), the statistics screen's Skip and Next.
struct Road {
    const char* submit;
    bool gamepad;
    const char* skip;  // held, it skips a whole cut-scene
};

// What the level left to check on the map: its coins and the entry its exit opens.
struct Result {
    int coins = -1;
    int opened = -1;
};

void PlayFirstEntry(TestGame& game, const Road& road, Result& result) {
    game.Step(3).Tap(road.submit).Step(3);
    ASSERT_TRUE(game.ArriveIn("level_map"));
    game.Step(3).Tap(road.submit).Step(2);  // the newest open entry is selected: the first
    game.Tap(road.submit).Step(2);          // easy
    ASSERT_TRUE(UIModalWindow::IsOpen());
    game.Tap(road.submit).Step(3);  // start
    ASSERT_TRUE(game.ArriveIn("prologue")) << "the first entry opens the game with its prologue";
    ASSERT_TRUE(game.Find<UICinematic>()) << "a cut-scene";
    game.Press(road.skip).Run(2.5).Release(road.skip);
    ASSERT_TRUE(game.ArriveIn("tutorial")) << "skipped, the prologue ends in the tutorial";
    ASSERT_TRUE(game.RunUntil(
        [] {
            std::string at = SceneManager::GetActiveScene()->name();
            return UILevelInfo::levelInfo && at != "level_map" && at != "LoadingScene";
        },
        1200));
    std::string level = SceneManager::GetActiveScene()->name();
    EXPECT_EQ(CharChoice::GetDifficult(), CharChoice::Difficult::EASY);
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_TRUE(routes::Walk(level, game, play)) << "no road through " << level;
    if (::testing::Test::HasFatalFailure()) return;
    result.coins = levels::Found().coins;
    ASSERT_TRUE(OpenLevelMap::handler);
    result.opened = OpenLevelMap::handler->openLevelID;
    routes::BankAndLeave(game, play, road.submit);
}
}  // namespace

TEST(MainMenu, OpensOnTheMainPageWithPlaySelected) {
    TestGame game("0");
    game.Step(2);
    ASSERT_TRUE(UITotalMenuManager::manager);
    EXPECT_EQ(UITotalMenuManager::manager->currentWindow, 0);
    EXPECT_TRUE(game.Object("Canvas/Menu/Main Page")->activeInHierarchy());
    EXPECT_FALSE(game.Object("Canvas/Menu/Settings Window")->activeInHierarchy());
    EXPECT_FALSE(game.Object("Canvas/Menu/Back")->activeInHierarchy());
}

// The done-road of the game, once with the keyboard and once with the gamepad: back on the map with
// the next entry open and the level's coins in the bank.
TEST(MainMenu, KeyboardAndGamepadPlayTheFirstEntryAndComeBackToTheMap) {
    Road roads[] = {{"Return", false, "Space"}, {"JoystickButton0", true, "JoystickButton0"}};
    for (const auto& road : roads) {
        TestGame game("0");
        Input::SetJoystickNames(road.gamepad ? std::vector<std::string>{"Test Pad"}
                                             : std::vector<std::string>{});
        Result result;
        PlayFirstEntry(game, road, result);
        if (HasFatalFailure()) return;
        std::string entry = std::to_string(result.opened);
        EXPECT_EQ(Prefs::GetInt("LevelVisible_" + entry, 0), 1) << road.submit;
        EXPECT_GT(result.coins, 0);
        EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), result.coins) << road.submit << ": the level's coins";
        ASSERT_TRUE(game.Find<UIMapDraw>());
        EXPECT_EQ(game.Find<UIMapDraw>()->nextLevel, result.opened - 1) << "the opened entry is the newest";
        EXPECT_TRUE(game.Object("Canvas/Level Map/Map/Entry " + entry)->activeSelf());
    }
    Input::SetJoystickNames({});
}
