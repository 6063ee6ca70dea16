#include <gtest/gtest.h>

#include "hero_level.h"

// Running off the ledge and letting go of the key around the moment the feet leave the ground: the
// capsule slides off the corner and drops to the floor below, whatever the frame of the release.
TEST(HeroLedge, LettingGoAtTheEdgeNeverLeavesTheHeroHanging) {
    int toEdge = 0;
    {
        HeroLevel level("ledge");
        level.game.Hold("A");
        ASSERT_TRUE(level.game.RunUntil([&] { return ++toEdge, !Hero::IsGrounded(level.hero); }, 240));
    }
    for (int late = -6; late <= 12; ++late) {
        HeroLevel level("ledge");
        level.game.Hold("A").Step(toEdge + late).Release("A").Run(1.5);
        EXPECT_LT(level.y(), -5.5f) << "released " << late << " frames after the feet left, at x "
                                    << level.x();
    }
}
