#pragma once
// The roads of the first levels from the spawn into the exit, as a player walks them on easy: the
// playthroughs check each level with them, and the menu's road walks whichever level comes first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Playthrough.h"
#include "enemies/Enemy.h"
#include "hero/DeathTrecker.h"
#include "level/UILevelInfo.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/UILevelEnd.h"
#include "world/CharKeyBag.h"

namespace routes {

inline Enemy* NearestEnemy(TestGame&, Playthrough& play, float range) {
    Vector2 at = play.HeroAt();
    Enemy* nearest = nullptr;
    float best = range;
    for (Enemy* e : play.LiveEnemies()) {
        Vector3 p = e->transform()->position();
        float d = std::hypot(p.x - at.x, p.y - at.y);
        if (d <= best) best = d, nearest = e;
    }
    return nearest;
}

// A player's fight with the nearest enemy within `range`: turn to it, close in, strike until it falls.
// False when there is none, when the hero falls or when time runs out.
inline bool Duel(TestGame& game, Playthrough& play, float range, double seconds) {
    play.WaitFor([&] { return !play.HeroAlive() || play.hero()->isGrounded; }, 2);  // a landing first
    Enemy* found = NearestEnemy(game, play, range);
    if (!found) return false;
    Ref<Enemy> foe(found);
    for (int i = 0; i < int(seconds * 60); ++i) {
        if (!foe || foe->isDead) {
            game.Step();
            return true;
        }
        if (!play.HeroAlive()) return false;
        float dx = foe->transform()->position().x - play.HeroAt().x;
        bool facesRight = !(play.hero()->sprite && play.hero()->sprite->flipX);
        if ((dx > 0) != facesRight || std::fabs(dx) > 1.4f)
            game.Tap(dx > 0 ? "D" : "A");
        else if (i % 6 == 0)
            game.Tap(play.strikeKey);
        game.Step();
    }
    return false;
}

// Fights until no enemy is left within `range`: a summoner and what it raised.
inline bool ClearArea(TestGame& game, Playthrough& play, float range, double seconds) {
    for (int i = 0; i < 20; ++i) {
        if (!NearestEnemy(game, play, range)) return true;
        if (!Duel(game, play, range, seconds)) return false;
    }
    return !NearestEnemy(game, play, range);
}

// A jump toward `side` with the move key held through it, as a player makes one onto a ledge: from
// standing, once the landing before it has settled.
inline void JumpToward(TestGame& game, Playthrough& play, const char* side, int frames = 40) {
    play.WaitFor([&] { return play.hero() && play.hero()->isGrounded; }, 1);
    game.Step(10);
    game.Press(side).Press("Space").Step(Playthrough::jumpFrames).Release("Space").Step(frames).Release(side);
    game.Step();
}

// Strikes the way the hero faces until the level counts one more secret.
inline bool BreakSecret(Playthrough& play, double seconds = 5) {
    int before = UILevelInfo::GetData(Tally::secrets, false);
    return play.FightUntil([&] { return UILevelInfo::GetData(Tally::secrets, false) > before; }, seconds,
                           false);
}

// A walkable platform waits for the hero, then carries him to its far end.
inline void Ride(TestGame& game, Playthrough& play, float boardAt, float farEnd) {
    GameObject* deck = game.Object("Platform/Deck");
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(play.RunTo(boardAt, 5)) << "onto the platform: x = " << play.HeroAt().x;
    ASSERT_TRUE(play.WaitFor([&] { return deck->transform()->position().x > farEnd - 0.2f; }, 10))
        << "the platform carried the hero: deck at " << deck->transform()->position().x;
}

// The last steps into the exit by hand: the driver would go on pressing keys on the statistics screen.
inline void Leave(TestGame& game, Playthrough& play, float before) {
    ASSERT_TRUE(play.RunTo(before, 30)) << "x = " << play.HeroAt().x;
    game.Press("D");
    bool shown = play.WaitFor([] { return UILevelEnd::isActive(); }, 3);
    game.Release("D");
    ASSERT_TRUE(shown) << "the exit was not reached: x = " << play.HeroAt().x;
}

// The signs' lessons in order: run, jump, pit, checkpoint, strike, spikes, key and door, platform,
// lever and gate.
inline void Tutorial(TestGame& game, Playthrough& play) {
    ASSERT_TRUE(play.RunTo(25, 30)) << "over the steps and the pit: x = " << play.HeroAt().x;
    EXPECT_NEAR(DeathTrecker::GetOrCreate()->checkPoint.x, 23, 1e-4) << "the flag took the respawn point";
    EXPECT_NEAR(DeathTrecker::GetOrCreate()->checkPoint.y, 0, 1e-4);
    ASSERT_TRUE(play.RunTo(36.8f, 15)) << "over the crate: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(game, play, 3, 15)) << "the buffer stands its ground and is struck down";
    ASSERT_TRUE(play.RunTo(56.3f, 30)) << "over the spikes, the key opened the door: x = " << play.HeroAt().x;
    EXPECT_TRUE(CharKeyBag::HasKey("gold"));
    Ride(game, play, 57.8f, 62.8f);
    ASSERT_TRUE(play.RunTo(75.6f, 20)) << "the lever opened the gate: x = " << play.HeroAt().x;
    ASSERT_TRUE(BreakSecret(play)) << "the vase by the road hides a secret";
    ASSERT_TRUE(play.RunTo(77.5f, 10)) << "x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(game, play, 4, 20)) << "the fighter before the exit";
    Leave(game, play, 90);
}

// The buffer on the field, the fighter on the plateau, the key and its door, the platform over the wide
// pit, Orvik behind the lever's gate.
inline void Meadow(TestGame& game, Playthrough& play) {
    ASSERT_TRUE(play.RunTo(-5.3f, 10)) << "back behind the start: x = " << play.HeroAt().x;
    game.Tap("A").Step(2);
    ASSERT_TRUE(BreakSecret(play)) << "the vase behind the start";
    ASSERT_TRUE(play.RunTo(11.3f, 15)) << "onto the step: x = " << play.HeroAt().x;
    JumpToward(game, play, "D");
    ASSERT_TRUE(play.RunTo(14.8f, 5)) << "along the ledge: x = " << play.HeroAt().x;
    EXPECT_GT(play.HeroAt().y, 2.9f) << "on the ledge above the field";
    ASSERT_TRUE(BreakSecret(play)) << "the vase on the ledge";
    ASSERT_TRUE(play.RunTo(17.5f, 20)) << "x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(game, play, 3, 15)) << "the buffer";
    ASSERT_TRUE(play.RunTo(37, 20)) << "over the pit onto the plateau: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(game, play, 3, 15)) << "the fighter on the plateau";
    ASSERT_TRUE(play.RunTo(53.8f, 20)) << "the key opened the door: x = " << play.HeroAt().x;
    EXPECT_TRUE(CharKeyBag::HasKey("gold"));
    Ride(game, play, 54.8f, 59.8f);
    ASSERT_TRUE(play.RunTo(74, 20)) << "past the second flag and the gate: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(game, play, 3, 15)) << "Orvik";
    Leave(game, play, 94);
}

// The ranger on the first crest, the mage in the valley, the key for the ridge's door, the platform over
// the ridge's gap, the crate summoner and its crates, the fighter at the foot of the last slope.
inline void Hills(TestGame& game, Playthrough& play) {
    ASSERT_TRUE(play.RunTo(22.5f, 20)) << "up the first slope: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(game, play, 4, 15)) << "the ranger";
    ASSERT_TRUE(play.RunTo(28.2f, 10)) << "x = " << play.HeroAt().x;
    JumpToward(game, play, "D", 20);
    ASSERT_TRUE(play.RunTo(30.3f, 5)) << "onto the ledge over the crest: x = " << play.HeroAt().x;
    EXPECT_GT(play.HeroAt().y, 4.9f);
    ASSERT_TRUE(BreakSecret(play)) << "the vase on the ledge";
    ASSERT_TRUE(play.RunTo(48.5f, 20)) << "over the valley's pit: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(game, play, 4, 15)) << "the mage";
    ASSERT_TRUE(play.RunTo(69.8f, 20)) << "the key opened the ridge's door: x = " << play.HeroAt().x;
    Ride(game, play, 70.8f, 75.8f);
    ASSERT_TRUE(play.RunTo(82.5f, 20)) << "x = " << play.HeroAt().x;
    ASSERT_TRUE(ClearArea(game, play, 5, 25)) << "the crate summoner and what it raised";
    ASSERT_TRUE(play.RunTo(91, 20)) << "down the slope: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(game, play, 6, 20)) << "the fighter at the foot of the slope";
    EXPECT_EQ(play.EnemiesNear(200), 0) << "nothing of the easy set is left standing";
    Leave(game, play, 107);
}

// The road of the level by its scene name; false for a level without one here.
inline bool Walk(const std::string& scene, TestGame& game, Playthrough& play) {
    if (scene == "tutorial")
        Tutorial(game, play);
    else if (scene == "meadow")
        Meadow(game, play);
    else if (scene == "hills")
        Hills(game, play);
    else
        return false;
    return true;
}

// Skip the count-up and take Next with `submit`, then wait on the map until the loader has let go.
inline void BankAndLeave(TestGame& game, const std::string& submit = "Return") {
    game.Step(2).Tap(submit).Step(2);
    game.Run(0.7).Tap(submit).Step(2);
    ASSERT_TRUE(game.ArriveIn("level_map"));
    game.Run(0.5);
}

}  // namespace routes
