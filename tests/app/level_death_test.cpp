#include <gtest/gtest.h>

#include "Levels.h"
#include "Playthrough.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/UIDeathMessege.h"

// Every ordinary level shows the death screen when the hero dies a few strides from the start, and its
// countdown brings him back alive on solid ground there.
TEST(LevelDeath, EveryLevelShowsTheDeathScreenAndItsCountdownBringsTheHeroBack) {
    for (const char* level : {"tutorial", "meadow", "hills", "forest", "caves", "snowfield", "ruins"}) {
        SCOPED_TRACE(level);
        LoadingSceneManager::loadingInProgress = false;
        TestGame game;
        levels::Start(game, level, CharChoice::Difficult::EASY);
        Playthrough play{game};
        ASSERT_TRUE(play.HeroAlive());
        Vector2 start = play.HeroAt();
        ASSERT_NE(UIDeathMessege::deathMessege.get(), nullptr) << "the level has a death screen";
        Hero::CutHealth(play.hero(), 1000, false);
        ASSERT_TRUE(
            play.WaitFor([] { return UIDeathMessege::deathMessege->mainPanel->activeInHierarchy(); }, 3))
            << "the death screen shows";
        ASSERT_TRUE(play.WaitFor([&] { return play.HeroAlive(); }, 15)) << "the countdown restarts the hero";
        game.Run(1);
        EXPECT_TRUE(play.HeroAlive());
        EXPECT_NEAR(play.HeroAt().x, start.x, 3) << "back by the start";
        EXPECT_NEAR(play.HeroAt().y, start.y, 1) << "standing, not falling";
    }
}
