#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"
#include "platform/core/GameObject.h"

namespace {
// A frictionless upright capsule 0.8 wide whose side is `gap` clear of a ledge's corner at (0, 0)
// (below 0: the corner is under its round end), the bottom of the capsule level with the ledge's top,
// dropped with no sideways motion. Returns where it is a second later.
float DropBeside(float gap, float scale) {
    TestGame game;
    float r = 0.4f * scale;
    game.LoadSceneText(R"({"objects": [
      {"name": "Ledge", "position": [2, -0.5], "components": [{"type": "BoxCollider2D", "size": [4, 1]}]},
      {"name": "Pill", "position": [)" +
                       std::to_string(-r - gap) + ", " + std::to_string(0.4f * scale) + R"(], "scale": [)" +
                       std::to_string(scale) + ", " + std::to_string(scale) +
                       R"(, 1], "components": [
        {"type": "Rigidbody2D", "gravityScale": 3, "freezeRotation": true},
        {"type": "CapsuleCollider2D", "size": [0.8, 1.8], "offset": [0, 0.5], "friction": 0}]}
    ]})");
    game.Run(1.0);
    return game.Object("Pill")->transform()->position().y;
}
}  // namespace

// The round ends are the capsule's outline at the sides: the straight middle never reaches past them,
// so a corner just outside the circles catches nothing, and one under a round end lets it slide off.
TEST(PhysicsCapsule, SlidesOffALedgeCorner) {
    for (float scale : {1.f, 2.f})
        for (float gap = -0.03f; gap < 0.01f; gap += 0.001f) {
            float y = DropBeside(gap, scale);
            EXPECT_LT(y, -3.f) << "gap " << gap << " scale " << scale << ": resting at " << y;
        }
}
