#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestGame.h"
#include "app/sandbox/SandboxPusher.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

// The sandbox is the quick check of the whole platform layer: keys, physics, triggers, sound.
TEST(Sandbox, ArrowsPushTheBoxIntoTheZoneThatTintsItAndSpaceHopsWithASound) {
    TestGame game("sandbox");
    GameObject* box = game.Object("Box");
    ASSERT_NE(box, nullptr);
    Color before = box->GetComponent<SpriteRenderer>()->color;
    game.Press("RightArrow").Step(36).Release("RightArrow").Run(1.0);
    float x = box->transform()->position().x;
    EXPECT_GT(x, 0.5f) << "pushed to the right";
    EXPECT_LT(x, 3.5f) << "and no further than the zone";
    EXPECT_NE(box->GetComponent<SpriteRenderer>()->color, before) << "the zone tints what enters it";

    float restingY = box->transform()->position().y;
    game.Tap("Space").Step(10);
    EXPECT_GT(box->transform()->position().y, restingY + 0.2f);
    auto* recording = AudioSystem::Get().recording();
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->Count("play", "jump"), 1);
}

// Holding an arrow does not speed the box up for ever, and the walls keep it in the sandbox.
TEST(Sandbox, AHeldArrowReachesATopSpeedAndTheBoxStaysInside) {
    for (const char* key : {"RightArrow", "LeftArrow"}) {
        TestGame game("sandbox");
        GameObject* box = game.Object("Box");
        auto* pusher = box->GetComponent<SandboxPusher>();
        auto* body = box->GetComponent<Rigidbody2D>();
        game.Press(key);
        float fastest = 0;
        for (int i = 0; i < 600; ++i) {
            game.Step();
            fastest = std::max(fastest, std::abs(body->velocity().x));
            ASSERT_LT(std::abs(box->transform()->position().x), 8.f) << key << " frame " << i;
        }
        // One step's push may pass the top speed before the next step takes it back.
        EXPECT_LE(fastest, pusher->maxSpeed + pusher->pushForce * Time::fixedDeltaTime() / body->mass())
            << key;
        EXPECT_GT(fastest, pusher->maxSpeed * 0.9f) << key << " reaches its top speed";
        EXPECT_GT(box->transform()->position().y, -1.f) << key << " still on the ground";
    }
}
