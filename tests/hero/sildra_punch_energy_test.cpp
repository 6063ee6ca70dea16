#include <gtest/gtest.h>

#include "TestGame.h"
#include "hero/Hero.h"
#include "hero/spells/SildraPunch.h"
#include "platform/core/GameObject.h"

// The kick costs its energy when it lands: held with exactly that much left she kicks and has none after;
// with one less the key does nothing.
TEST(SildraPunchEnergy, ExactlyTheCostKicksAndLeavesNoneOneLessRefuses) {
    for (int spare : {0, -1}) {
        TestGame game("flat_ground");
        game.Run(0.5);  // landed
        Character* hero = Hero::Active();
        auto* punch = game.Find<SildraPunch>();
        ASSERT_TRUE(hero && punch);
        const int cost = punch->energyUsage;
        Hero::SetEnergy(hero, cost + spare);
        game.Press("L").Step(2);
        EXPECT_EQ(punch->triggered, spare == 0) << spare;
        game.Run(punch->punchDelay + 0.05f);
        EXPECT_EQ(Hero::Energy(hero), spare == 0 ? 0 : cost + spare) << spare;
        game.Release("L");
    }
}
