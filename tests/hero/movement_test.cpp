/*
 * Drives the hero with simulated keys and a stick, and checks running, jumping, falling, riding on
 * platforms and the animations by his velocity, position, state and timers. Some tests write
 * fields such as phantomJump, immortalTime or _health directly, to reach a case without playing up
 * to it. Input acts in the frames that follow, so a Step or Run has to come between a key and the
 * reading of its result.
 */
#include <gtest/gtest.h>

#include "hero/Character.h"
#include "hero_level.h"
#include "platform/base/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/common/SmartMath.h"
#include "world/WalkablePlatform.h"

TEST(HeroRun, AnalogAxisAgainstRunKeys) {
    // The pad's stick reads twice the raw axis.
    struct Case {
        float stick;
        const char* held;
        // Full running speed is 3: a stick of 0.25 reads as 0.5 and gives 0.5 * 3 = 1.5, while
        // 0.025 reads as 0.05 and leaves A to give -3.
        float expectX;
    } cases[] = {
        {0.025f, "A", -3.f},  // 0.05: below the dead zone, the key decides
        {0.25f, "A", +1.5f},  // 0.5: a live stick wins over the key
        {0.f, "AD", +3.f},    // both keys: right wins
        {0.f, "A", -3.f},
    };
    for (const auto& c : cases) {
        HeroLevel level;
        Input::SetJoystickNames({"Pad"});
        level.game.Axis("GP X", c.stick).Hold(c.held).Run(0.3);
        EXPECT_NEAR(level.v().x, c.expectX, 0.01f) << c.held << " " << c.stick;
        // He faces the way that won, so in the second case he looks right although A is held.
        EXPECT_EQ(level.hero->facedRight(), c.expectX > 0);
    }
}

TEST(HeroRun, SlowStickinessImmortalityAndAir) {
    struct Case {
        float slow, smooth, immortal;
        float expectX;
    } cases[] = {
        {1, 0, 0, 1.5f},  // slowed: half speed
        {0, 1, 0, 1.f},   // sticky with rate 3
        {1, 1, 0, 1.5f},  // slow wins over stickiness
        {1, 1, 1, 3.f},   // immortality cancels both
    };
    // Full speed is 3. The third case gives the same 1.5 as slowness alone, so the two effects do
    // not add up.
    for (const auto& c : cases) {
        HeroLevel level;
        level.hero->SetSlow(c.slow);
        level.hero->SetSmooth(c.smooth, 3);
        level.hero->immortalTime = c.immortal;
        level.game.Hold("D").Run(0.2);
        EXPECT_NEAR(level.v().x, c.expectX, 0.01f) << c.slow << c.smooth << c.immortal;
    }
    HeroLevel level;
    // High enough that he is still falling after 0.3 seconds; the air factor makes the speed 3 *
    // 0.75 = 2.25.
    level.Place(0, 8);
    level.game.Hold("D").Run(0.3);
    EXPECT_NEAR(level.v().x, 3.f * 0.75f, 0.01f) << "in the air";
}

TEST(HeroJump, DebounceHoldsEvenARefusedJump) {
    HeroLevel level;
    level.Place(0, 6);
    level.game.Step(10);
    level.hero->phantomJump = -1;     // no coyote time from being lifted off the ground
    level.game.Tap("Space").Step(1);  // refused: in the air, no coyote time
    EXPECT_LT(level.v().y, 0.f);
    // Coyote time is open from here, so only the debounce left by the refused tap can stop the
    // next one.
    level.hero->phantomJump = 1;
    level.game.Step(1).Tap("Space").Step(1);  // 0.05 s later: still debounced
    EXPECT_LT(level.v().y, 0.f);
    level.game.Run(0.1);
    level.hero->phantomJump = 1;
    level.game.Tap("Space").Step(1);
    EXPECT_GT(level.v().y, 10.f) << "after the debounce the coyote jump goes";
}

TEST(HeroJump, CoyoteTimeAfterWalkingOffTheLedge) {
    struct Case {
        // The two waits lie on either side of a coyote time of about half a second, counted from
        // the frame in which the collider loses the ground.
        double wait;
        bool jumps;
    } cases[] = {{0.4, true}, {0.55, false}};
    for (const auto& c : cases) {
        HeroLevel level;
        level.Place(-3.3f, 0.02f);
        level.game.Step(5).Hold("A");
        ASSERT_TRUE(level.game.RunUntil([&] { return !level.hero->isColliderGrounded; }, 120));
        level.game.Run(c.wait).Tap("Space").Step(1);
        // A hero who has walked off is falling, with a negative vy, so a value above 5 can come
        // only from a jump.
        EXPECT_EQ(level.v().y > 5.f, c.jumps) << c.wait << " vy " << level.v().y;
    }
    // A jump off the ledge itself leaves no coyote time behind.
    HeroLevel level;
    level.Place(-3.7f, 0.02f);
    level.game.Step(5).Tap("Space").Run(0.3);
    // Were any time left here, a second tap could jump again in the air.
    EXPECT_LE(level.hero->phantomJump, 0.f);
}

TEST(HeroJump, NoJumpAtZeroHealthOrWhenRefused) {
    HeroLevel level;
    level.hero->_health = 0;  // written directly: the death runs at the next frame
    // The key and the zero health meet in the same frame, so no jump may slip out ahead of the
    // death.
    level.game.Tap("Space").Step(3);
    EXPECT_TRUE(level.hero->isDead);
    EXPECT_LT(level.v().y, 1.f);
}

TEST(HeroJump, IceJumpFailsOnALowDraw) {
    // Find seeds that give a draw below and at or above the chance.
    int failSeed = -1, passSeed = -1;
    // Draws of 0 to 9 make the jump fail, 10 and up let it pass; the search stops once it has a
    // seed for each.
    for (int s = 1; s < 500 && (failSeed < 0 || passSeed < 0); ++s) {
        Random::InitState(std::uint64_t(s));
        int r = SmartMath::GetRandom(0, 100);
        if (r <= 9 && failSeed < 0) failSeed = s;
        if (r >= 10 && passSeed < 0) passSeed = s;
    }
    ASSERT_GE(failSeed, 0);
    ASSERT_GE(passSeed, 0);
    for (int seed : {failSeed, passSeed}) {
        HeroLevel level("ice_strip");
        level.Place(18, 0.02f);
        level.game.Step(3).Hold("D").Run(0.2);
        ASSERT_TRUE(level.hero->sliceEnabled);
        ASSERT_GT(level.hero->sliceIce, 0.f);
        // Seeded after the run and right before the tap, so that draws made on the way cannot
        // shift the one the jump takes.
        Random::InitState(std::uint64_t(seed));
        level.game.Tap("Space").Step(1);
        if (seed == failSeed) {
            // The tolerance covers one frame, about 0.017 seconds, already gone from the stun.
            EXPECT_NEAR(level.hero->stunTime, 1.f, 0.02f);
            EXPECT_EQ(level.hero->state(), int(Character::CharacterState::Death));
            EXPECT_LT(level.v().y, 1.f);
        } else {
            EXPECT_GT(level.v().y, 10.f);
            EXPECT_LE(level.hero->stunTime, 0.f);
        }
    }
}

TEST(HeroJump, IceKeepsTheHeroSlidingAfterTheKeyIsReleased) {
    HeroLevel level("ice_strip");
    level.Place(17, 0.02f);
    // From 17, half a second at a speed of 3 ends near 18.5, well inside the ice that reaches to
    // 22.
    level.game.Step(3).Hold("D").Run(0.5).Release("D").Step(1);
    float stopAt = level.x();
    level.game.Run(0.3);
    EXPECT_GT(level.x(), stopAt + 0.05f) << "drifts on";
    // The same run on plain ground is the control: it shows that the drift comes from the ice.
    HeroLevel dry;
    dry.game.Hold("D").Run(0.5).Release("D").Step(1);
    float dryAt = dry.x();
    dry.game.Run(0.3);
    EXPECT_NEAR(dry.x(), dryAt, 0.01f) << "stops dead off the ice";
}

TEST(HeroFall, SpeedIsCappedAtTwentyFive) {
    HeroLevel level;
    level.Place(0, 120);
    // Keeps the lowest vy of all frames, so even a single frame beyond the cap fails. In 2.5
    // seconds he falls at most 62.5 of the 120, and so is still in the air at the end.
    float lowest = 0;
    for (int i = 0; i < 150; ++i) {
        level.game.Step(1);
        lowest = std::min(lowest, level.v().y);
    }
    EXPECT_FLOAT_EQ(lowest, -25.f);
    EXPECT_EQ(level.hero->state(), int(Character::CharacterState::Fall));
}

TEST(HeroPlatform, GravityPressesAStillHeroOntoThePlatformAndItRides) {
    HeroLevel level("moving_platform");
    level.Place(-8, -3.0f);
    level.game.Run(0.5);
    auto* platform = level.game.Object("Platform");
    ASSERT_EQ(level.hero->transform()->parent(), platform->transform());
    // The strong pull applies while he stands still on the platform; the run key below must bring
    // it back to 3.
    EXPECT_EQ(level.hero->physics->gravityScale(), 100.f);
    float before = level.x();
    level.game.Run(0.5);
    EXPECT_LT(level.x(), before - 0.3f) << "carried toward the second waypoint";
    level.game.Hold("D").Step(2);
    EXPECT_EQ(level.hero->physics->gravityScale(), 3.f);
}

TEST(HeroPlatform, JumpFromAnyParentDetaches) {
    HeroLevel level;
    // A parent without a walkable platform is only left, never asked anything.
    GameObject* holder = GameObject::Create("Holder");
    level.hero->transform()->SetParent(holder->transform());
    level.game.Step(1);
    // Opens coyote time, so the jump does not depend on whether he still counts as grounded.
    level.hero->phantomJump = 1;
    level.hero->Jump();
    EXPECT_EQ(level.hero->transform()->parent(), nullptr);
    EXPECT_GT(level.v().y, 10.f);
    level.game.Step(2);
    EXPECT_TRUE(holder->IsAlive());
}

TEST(HeroPlatform, LeavingARisingPlatformHoldsIt) {
    HeroLevel level("moving_platform");
    auto* platform = level.game.Object("Platform")->GetComponent<WalkablePlatform>();
    level.Place(-8, -3.0f);
    level.game.Run(0.3);
    ASSERT_EQ(level.hero->transform()->parent(), platform->transform());
    // Jump follows without a step between, as an update of the platform could replace this
    // movement.
    platform->movement = {0, 1};  // as if rising this frame
    level.hero->Jump();
    EXPECT_FALSE(platform->characterEnter);
    EXPECT_GT(platform->jumpDelay, 0.f);
}

TEST(HeroAnimation, FollowsTheStateAfterARunAndAfterAStunInTheAir) {
    HeroLevel level;
    level.game.Hold("D").Run(0.5);
    ASSERT_TRUE(level.hero->IsAnimation("Walk"));
    level.game.Release("D").Run(0.6);
    EXPECT_TRUE(level.hero->IsAnimation("Idle")) << "a hero that stopped does not keep walking";
    EXPECT_NEAR(level.hero->graphics->transform()->localScale().y, 1.f, 1e-4f);

    // Stunned at the top of a jump, as a hit from a shot would: the stun pose gives way to the fall.
    level.game.Tap("Space").Run(0.5);
    // The stun ends within the 0.4 seconds run below, before he lands, so the pose has to change
    // without a landing to cause it.
    level.hero->SetStun(0.2f);
    level.game.Step(1);
    ASSERT_TRUE(level.hero->IsAnimation("Death"));
    level.game.Run(0.4);
    EXPECT_GT(level.y(), 0.5f) << "still in the air";
    EXPECT_EQ(level.hero->state(), int(Character::CharacterState::Fall));
    EXPECT_TRUE(level.hero->IsAnimation("Fall"));
}
