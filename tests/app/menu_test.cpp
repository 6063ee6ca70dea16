#include <gtest/gtest.h>

#include "TestGame.h"

// Until the real main menu exists, scene 0 leads into the test levels by keyboard, through the loading
// screen's fixed waits.
TEST(PlaceholderMenu, EnterOpensTheTestLevelAndDownThenEnterTheSandbox) {
    {
        TestGame game("0");
        game.Step(2).Tap("Return").Step(3);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "LoadingScene");
        game.Run(10);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "hero_test");
    }
    {
        TestGame game("0");
        game.Step(2).Tap("DownArrow").Step(3).Tap("Return").Step(3).Run(10);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "sandbox");
    }
}
