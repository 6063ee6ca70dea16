#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_hero.h"
#include "platform/core/Time.h"
#include "world/WalkablePlatform.h"

namespace {
constexpr float kFrame = float(1.0 / 60.0);

// The apex of a jump from the take-off speed and the hero's gravity (scale 3 of 9.81).
float JumpHeight(float jumpForce) { return jumpForce * jumpForce / (2 * 3 * 9.81f); }

}  // namespace

TEST(HeroPlatform, AJumpFromAMovingPlatformRisesLikeOneFromTheGround) {
    // The key may come in a frame with a physics step before the hero's step or without one.
    for (int wait = 0; wait < 6; ++wait) {
        FixtureHero level("platform_jump");
        ASSERT_TRUE(level.carriedBy("Sideways Platform"));
        level.game.Step(wait).Tap("Space").Step(1);
        float takeOff = level.y(), apex = takeOff;
        for (int i = 0; i < 60; ++i) {
            level.game.Step(1);
            apex = std::max(apex, level.y());
        }
        EXPECT_EQ(level.hero->physics->gravityScale(), 3.f) << "wait " << wait;
        EXPECT_NEAR(apex - takeOff, JumpHeight(level.hero->jumpForce), 0.15f) << "wait " << wait;
    }
}

TEST(HeroPlatform, AJumpFromAnyCarrierLeavesThePressBehind) {
    FixtureHero level("ledge");
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({level.x(), level.y(), 0});
    level.hero->transform()->SetParent(holder->transform());
    level.game.Step(2);
    ASSERT_EQ(level.hero->physics->gravityScale(), 100.f) << "standing still on a carrier";
    level.game.Tap("Space").Step(1);
    EXPECT_EQ(level.hero->transform()->parent(), nullptr);
    EXPECT_EQ(level.hero->physics->gravityScale(), 3.f) << "before the next physics step";
}
