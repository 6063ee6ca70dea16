#include <gtest/gtest.h>

#include <cmath>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "ui/UICinematic.h"
#include "ui/UILevelEnd.h"
#include "ui/UIMapDraw.h"
#include "ui/UIModalWindow.h"
#include "ui/UITotalMenuManager.h"

namespace {

// One player's road with one kind of device: the menu's Play, the map's first entry, the easy
// difficulty, the confirmation, a cut-scene skipped, the level run to its exit, the statistics screen's
// Skip and Next.
struct Road {
    const char* submit;
    const char* jump;  // also what holds a cut-scene's skip
    bool gamepad;
    std::function<void(TestGame&, bool)> run;  // hold or release running right
};

// Runs right until the level's exit shows the statistics, hopping over what stops the hero.
bool RunToTheExit(TestGame& game, const Road& road, int frames) {
    road.run(game, true);
    float lastX = 0;
    int stuck = 0, jumpHeld = 0;
    for (int i = 0; i < frames && !UILevelEnd::isActive(); ++i) {
        Character* hero = Character::activeCharacter.get();
        float x = hero ? hero->transform()->position().x : 0;
        stuck = std::fabs(x - lastX) < 0.01f ? stuck + 1 : 0;
        lastX = x;
        if (jumpHeld == 0 && stuck > 12 && hero && hero->isGrounded) {
            game.Press(road.jump);
            jumpHeld = 16;
            stuck = 0;
        }
        game.Step();
        if (jumpHeld > 0 && --jumpHeld == 0) game.Release(road.jump);
    }
    if (jumpHeld > 0) game.Release(road.jump);
    road.run(game, false);
    return UILevelEnd::isActive();
}

void PlayFirstEntry(TestGame& game, const Road& road) {
    game.Step(3).Tap(road.submit).Step(3);
    ASSERT_TRUE(game.ArriveIn("level_map"));
    game.Step(3).Tap(road.submit).Step(2);  // the newest open entry is selected: the first
    game.Tap(road.submit).Step(2);          // easy
    ASSERT_TRUE(UIModalWindow::IsOpen());
    game.Tap(road.submit).Step(3);  // start
    ASSERT_TRUE(game.ArriveIn("prologue")) << "the first entry opens the game with its prologue";
    EXPECT_EQ(CharChoice::GetDifficult(), CharChoice::Difficult::EASY);
    if (game.Find<UICinematic>()) {
        game.Press(road.jump).Run(2.5).Release(road.jump);  // held: the whole cut-scene is skipped
        ASSERT_TRUE(game.ArriveIn("tutorial")) << "the prologue ends in the tutorial";
    }
    game.Run(0.5);
    ASSERT_TRUE(RunToTheExit(game, road, 60 * 90)) << "the exit is reached";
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
// the second entry open and the level's coins in the bank.
TEST(MainMenu, KeyboardAndGamepadPlayTheFirstEntryAndComeBackToTheMap) {
    Road roads[] = {
        {"Return", "Space", false, [](TestGame& g, bool on) { on ? g.Press("D") : g.Release("D"); }},
        {"JoystickButton0", "JoystickButton0", true,
         [](TestGame& g, bool on) { g.Axis("GP X", on ? 1.f : 0.f); }},
    };
    for (const auto& road : roads) {
        TestGame game("0");
        Input::SetJoystickNames(road.gamepad ? std::vector<std::string>{"Test Pad"}
                                             : std::vector<std::string>{});
        PlayFirstEntry(game, road);
        EXPECT_EQ(Prefs::GetInt("LevelVisible_2", 0), 1) << road.submit;
        EXPECT_GT(Prefs::GetInt("coinsCollected", 0), 0) << road.submit << ": the level's coins";
        ASSERT_TRUE(game.Find<UIMapDraw>());
        EXPECT_EQ(game.Find<UIMapDraw>()->nextLevel, 1) << "the second entry is the newest";
        EXPECT_TRUE(game.Object("Canvas/Level Map/Map/Entry 2")->activeSelf());
        game.Run(0.5);  // the loader lets go of "LoadingScene" before the next road
    }
    Input::SetJoystickNames({});
}
