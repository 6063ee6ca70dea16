#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/audio/AudioSource.h"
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
