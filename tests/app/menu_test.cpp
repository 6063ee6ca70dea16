#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "ui/UILevelEnd.h"
#include "ui/UIMapDraw.h"
#include "ui/UIModalWindow.h"
#include "ui/UITotalMenuManager.h"

namespace {

// One player's road with one kind of device: the menu's Play, the map's first entry, the easy
// difficulty, the confirmation, the level run to its exit, the statistics screen's Skip and Next.
struct Road {
    const char* submit;
    bool gamepad;
    std::function<void(TestGame&, bool)> run;  // hold or release running right
};

void PlayFirstLevel(TestGame& game, const Road& road) {
    game.Step(3).Tap(road.submit).Step(3);
    ASSERT_TRUE(game.ArriveIn("level_map"));
    game.Step(3).Tap(road.submit).Step(2);  // the newest open entry is selected: the first
    game.Tap(road.submit).Step(2);          // easy
    ASSERT_TRUE(UIModalWindow::IsOpen());
    game.Tap(road.submit).Step(3);  // start
    ASSERT_TRUE(game.ArriveIn("meadow"));
    EXPECT_EQ(CharChoice::GetDifficult(), CharChoice::Difficult::EASY);
    road.run(game, true);
    ASSERT_TRUE(game.RunUntil([] { return UILevelEnd::isActive(); }, 900)) << "the exit is reached";
    road.run(game, false);
    game.Step(2).Tap(road.submit).Step(2);   // skip the count-up
    game.Run(0.7).Tap(road.submit).Step(2);  // next
    EXPECT_TRUE(game.ArriveIn("level_map"));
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
TEST(MainMenu, KeyboardAndGamepadPlayTheFirstLevelAndComeBackToTheMap) {
    Road roads[] = {
        {"Return", false, [](TestGame& g, bool on) { on ? g.Press("D") : g.Release("D"); }},
        {"JoystickButton0", true, [](TestGame& g, bool on) { g.Axis("GP X", on ? 1.f : 0.f); }},
    };
    for (const auto& road : roads) {
        TestGame game("0");
        Input::SetJoystickNames(road.gamepad ? std::vector<std::string>{"Test Pad"}
                                             : std::vector<std::string>{});
        PlayFirstLevel(game, road);
        EXPECT_EQ(Prefs::GetInt("LevelVisible_2", 0), 1) << road.submit;
        EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), 5) << road.submit << ": the five coins of the meadow";
        ASSERT_TRUE(game.Find<UIMapDraw>());
        EXPECT_EQ(game.Find<UIMapDraw>()->nextLevel, 1) << "the second entry is the newest";
        EXPECT_TRUE(game.Object("Canvas/Level Map/Map/Entry 2")->activeSelf());
    }
    Input::SetJoystickNames({});
}
