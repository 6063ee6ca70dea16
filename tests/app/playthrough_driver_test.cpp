#include <gtest/gtest.h>

#include "Playthrough.h"

// A laid-out course with a pit and a raised block: the driver must cross it on its own.
TEST(PlaythroughDriver, CrossesPitsAndStepsOfALaidOutCourse) {
    TestGame game{"layout_course"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_NE(play.hero(), nullptr);
    EXPECT_NEAR(play.HeroAt().y, 0, 0.1) << "standing on the laid-out ground";
    EXPECT_TRUE(play.RunTo(26, 20)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_GT(play.HeroAt().y, -0.1f) << "never fell into a pit";
    EXPECT_TRUE(play.RunTo(2, 20)) << "and back, stopped at x = " << play.HeroAt().x;
}
