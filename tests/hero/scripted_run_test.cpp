#include <gtest/gtest.h>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/Dump.h"

namespace {
// The hero's object and its Character fields as the --dump file shows them.
struct DumpedHero {
    json object;
    json fields;
};

DumpedHero FindHero(const json& dump) {
    for (const auto& o : dump["objects"])
        if (o["path"] == "Hero")
            for (const auto& c : o["components"])
                if (c["type"] == "Sildra") return {o, c};
    ADD_FAILURE() << "no hero in the dump";
    return {};
}

// A countdown as the hero keeps it: one float subtraction a counted frame.
float CountedDown(float from, int frames) {
    const float dt = float(1.0 / 60.0);
    for (int i = 0; i < frames; ++i) from -= dt;
    return from;
}
}  // namespace

// A player's headless run with --input and --dump, on flat ground.
TEST(HeroScriptedRun, DumpShowsPositionStateAndTimers) {
    TestGame game;
    game.LoadScene("flat_ground");
    game.engine().System<InputScript>().Add(InputScript::Parse(R"(
        # run right, jump on the way, stop; open and close the pause window on the ground
        10 D down
        40 Space down
        42 Space up
        90 D up
        100 Escape down
        101 Escape up
        120 Escape down
        121 Escape up
    )",
                                                               "hero_script"));
    game.Step(200);
    DumpedHero hero = FindHero(Dump::Write());
    const json& f = hero.fields;

    // 80 frames of running at 3 units a second, part of it in the air at three quarters of that.
    float x = hero.object["position"][0].get<float>(), y = hero.object["position"][1].get<float>();
    EXPECT_GT(x, 80 * 3.f / 60 * 0.75f);
    EXPECT_LT(x, 80 * 3.f / 60);
    EXPECT_NEAR(y, 0, 0.05f) << "back on the ground";
    EXPECT_EQ(f["State"].get<int>(), int(Character::CharacterState::Idle));
    EXPECT_EQ(f["horizontal"].get<float>(), 0.f);
    EXPECT_EQ(f["lastCharacterGround"][0].get<float>(), x) << "grounded at the last frame";

    // The frame timers run from where each was last set, except in the frames the pause window was up:
    // it opens after the countdowns of frame 100, starts closing after those of 120 and stays up for its
    // 0.6 s closing animation (36 frames more, 101..156).
    const int paused = 20 + 36;
    const int counted = 200 - paused;
    const int sinceJump = 200 - 40 - paused;
    EXPECT_FLOAT_EQ(f["jumpLatent"].get<float>(), CountedDown(0.1f, sinceJump));
    EXPECT_FLOAT_EQ(f["jumpPressed"].get<float>(), CountedDown(1, sinceJump));
    EXPECT_FLOAT_EQ(f["jumpPush"].get<float>(), CountedDown(1, sinceJump));
    EXPECT_FLOAT_EQ(f["phantomJump"].get<float>(), CountedDown(0, counted)) << "a jump starts no coyote time";
    EXPECT_FLOAT_EQ(f["slowRate"].get<float>(), CountedDown(0, counted)) << "not clamped at 0";
    EXPECT_EQ(f["stunTime"].get<float>(), 0.f);
    EXPECT_EQ(f["isDead"].get<bool>(), false);
    for (const auto& c : hero.object["components"]) {
        if (c["type"] == "Rigidbody2D") {
            EXPECT_EQ(c["bodyType"], "Dynamic") << "free again after the pause";
        }
    }
}
