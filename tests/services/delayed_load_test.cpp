#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "services/loading/LoadingSceneManager.h"

// A menu that stops time and then asks for a delayed load still gets its scene.
TEST(DelayedLoad, AskedForWhileTimeStandsStillStillArrives) {
    TestGame game("death_test");
    game.Step(3);
    Time::SetTimeScale(0);
    LoadingSceneManager::LoadScene(TestGame::SceneNumber("tutorial"), 0.5f);
    game.Step(10);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "death_test") << "the delay is still running";
    EXPECT_TRUE(game.ArriveIn("tutorial"));
    Time::SetTimeScale(1);
}
