#include <gtest/gtest.h>

#include <string>

#include "Levels.h"
#include "Routes.h"
#include "platform/services/Device.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/UILevelEnd.h"

namespace {
// One level a case, so the long walks run side by side.
struct LevelsForEveryHero : ::testing::TestWithParam<const char*> {
    void SetUp() override { LoadingSceneManager::loadingInProgress = false; }
    void TearDown() override { Device::Reset(); }
};
}  // namespace

// Whichever hero a level stores, the others can walk it too: the same road with each of the three.
TEST_P(LevelsForEveryHero, EachHeroWalksTheLevelToItsExit) {
    const std::string scene = GetParam();
    for (const char* hero : {"Talvek", "Sildra", "Korvel"}) {
        SCOPED_TRACE(scene + " with " + hero);
        TestGame game;
        game.LoadSceneText(levels::File(scene, hero, CharChoice::Difficult::EASY), scene);
        game.Run(0.5);
        Playthrough play{game};
        ASSERT_NE(play.hero(), nullptr);
        ASSERT_TRUE(routes::Walk(scene, game, play)) << "no road through " << scene;
        EXPECT_TRUE(UILevelEnd::isActive());
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, LevelsForEveryHero,
                         ::testing::Values("tutorial", "meadow", "hills", "forest", "caves"),
                         [](const ::testing::TestParamInfo<const char*>& road) {
                             return std::string(road.param);
                         });

// On hard the other set of enemies stands in the way, and the level's own hero still gets through.
TEST(LevelsOnHard, TheHardSetIsBeatenWithTheLevelsOwnHero) {
    struct Level {
        const char* scene;
        const char* hero;
    } cases[] = {{"tutorial", "Talvek"}, {"meadow", "Talvek"}, {"hills", "Sildra"}};
    for (const auto& l : cases) {
        SCOPED_TRACE(l.scene);
        TestGame game;
        game.LoadSceneText(levels::File(l.scene, l.hero, CharChoice::Difficult::HARD), l.scene);
        game.Run(0.5);
        EXPECT_EQ(game.Object("Easy Enemies"), nullptr);
        ASSERT_TRUE(game.Object("Hard Enemies")->activeSelf());
        Playthrough play{game};
        routes::Walk(l.scene, game, play);
        EXPECT_TRUE(UILevelEnd::isActive());
    }
}
