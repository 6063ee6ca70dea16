/*
 * Puts the hero on moving or parented carriers, then jumps, runs or pauses and compares where the
 * hero and the carrier go. Each test builds a level and first asserts that the hero is really
 * being carried, then sends keys, steps frames and reads positions, so a failed setup stops the
 * test before its main check. A hero standing on a carrier is its child and has a gravity scale of
 * 100; a jump must undo both.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hero/Character.h"
#include "hero_level.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/WalkablePlatform.h"

namespace {
constexpr float kFrame = float(1.0 / 60.0);

// The apex of a jump from the take-off speed and the hero's gravity (scale 3 of 9.81).
float JumpHeight(float jumpForce) { return jumpForce * jumpForce / (2 * 3 * 9.81f); }

}  // namespace

TEST(HeroPlatform, AJumpFromAMovingPlatformRisesLikeOneFromTheGround) {
    // The key may come in a frame with a physics step before the hero's step or without one.
    for (int wait = 0; wait < 6; ++wait) {
        // A fresh level for each wait keeps the rounds independent: only the number of frames
        // before the key differs.
        HeroLevel level("platform_jump");
        ASSERT_TRUE(level.carriedBy("Sideways Platform"));
        level.game.Step(wait).Tap("Space").Step(1);
        float takeOff = level.y(), apex = takeOff;
        for (int i = 0; i < 60; ++i) {
            level.game.Step(1);
            apex = std::max(apex, level.y());
        }
        EXPECT_EQ(level.hero->physics->gravityScale(), 3.f) << "wait " << wait;
        // JumpHeight assumes scale 3. Were the carried scale of 100 still on during the rise, the
        // apex would come out far lower.
        EXPECT_NEAR(apex - takeOff, JumpHeight(level.hero->jumpForce), 0.15f) << "wait " << wait;
    }
}

TEST(HeroPlatform, AJumpFromAnyCarrierLeavesThePressBehind) {
    HeroLevel level("ledge");
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({level.x(), level.y(), 0});
    level.hero->transform()->SetParent(holder->transform());
    level.game.Step(2);
    ASSERT_EQ(level.hero->physics->gravityScale(), 100.f) << "standing still on a carrier";
    level.game.Tap("Space").Step(1);
    EXPECT_EQ(level.hero->transform()->parent(), nullptr);
    EXPECT_EQ(level.hero->physics->gravityScale(), 3.f) << "before the next physics step";
}

TEST(HeroPlatform, RunningOnAMovingPlatform) {
    // The sideways platform travels right at 1.5 a second; the hero runs at 3.
    struct Case {
        const char* held;
        float expectSpeed;
    } cases[] = {
        {"D", 3.f},    // with the platform: his own running speed
        {"A", -1.5f},  // against it: his running speed less the platform's
        {"", 1.5f},    // standing: carried at the platform's speed
    };
    for (const auto& c : cases) {
        HeroLevel level("platform_jump");
        ASSERT_TRUE(level.carriedBy("Sideways Platform"));
        if (*c.held) level.game.Hold(c.held);
        // Lets the speed settle before measuring. The 0.6 s after it should cover 1.8 units at
        // speed 3, and the 0.05 tolerance in speed allows 0.03 units.
        level.game.Run(0.1);
        float from = level.x();
        level.game.Run(0.6);
        EXPECT_TRUE(level.carriedBy("Sideways Platform")) << c.held;
        EXPECT_NEAR((level.x() - from) / 0.6f, c.expectSpeed, 0.05f) << "held " << c.held;
    }
}

TEST(HeroPlatform, JumpingOffARisingPlatformHoldsItAMoment) {
    HeroLevel level("platform_jump");
    auto* platform = level.game.Object("Rising Platform")->GetComponent<WalkablePlatform>();
    level.Place(12, platform->transform()->position().y + 0.3f);
    ASSERT_TRUE(level.game.RunUntil([&] { return level.carriedBy("Rising Platform"); }, 60));
    level.game.Run(0.3);
    ASSERT_TRUE(platform->IsMovingUp());
    level.game.Tap("Space").Step(1);
    ASSERT_FALSE(level.carriedBy("Rising Platform"));
    // The jump step may already have counted one frame off: 0.05 - 0.0167 leaves 0.0333, and 1e-6
    // absorbs float rounding.
    EXPECT_GT(platform->jumpDelay, 0.05f - kFrame - 1e-6f);
    EXPECT_LE(platform->jumpDelay, 0.05f);
    float heldAt = platform->transform()->position().y;
    // Two frames are 0.033 s, still inside the hold; three more pass its end.
    level.game.Step(2);
    EXPECT_EQ(platform->transform()->position().y, heldAt) << "still for 0.05 s";
    level.game.Step(3);
    EXPECT_GT(platform->transform()->position().y, heldAt) << "rising again";

    // Off a platform travelling sideways there is no hold.
    HeroLevel side("platform_jump");
    ASSERT_TRUE(side.carriedBy("Sideways Platform"));
    auto* sideways = side.game.Object("Sideways Platform");
    side.game.Tap("Space").Step(1);
    float x = sideways->transform()->position().x;
    side.game.Step(1);
    EXPECT_GT(sideways->transform()->position().x, x);
}

TEST(HeroPlatform, PauseOnAPlatformHoldsTheHero) {
    HeroLevel level("platform_jump");
    ASSERT_TRUE(level.carriedBy("Sideways Platform"));
    level.game.Tap("Escape").Step(1);
    float x = level.x(), y = level.y();
    level.game.Run(0.5);
    EXPECT_EQ(level.hero->physics->bodyType(), RigidbodyType2D::Static);
    // Exact equality is meant: at 1.5 a second the platform would carry him 0.75 units in this
    // half second.
    EXPECT_EQ(level.x(), x);
    EXPECT_EQ(level.y(), y);
    level.game.Tap("Escape").Run(0.5);
    EXPECT_TRUE(level.carriedBy("Sideways Platform")) << "back on it after the pause";
}
