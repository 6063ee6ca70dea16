/*
 * Plays the stages of a boss level by steering the hero and reading the results from the scene,
 * the boss room and the saved preferences. The approach steps return a bool for the caller to
 * judge, while the exit step makes its own assertions and expects the fight to be over.
 */
#include "ArenaRun.h"

#include <gtest/gtest.h>

#include "Levels.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"
#include "ui/UIPleaseRate.h"
#include "world/DoorSystem.h"

bool ArenaRun::DoorOpen() const { return game.Find<DoorSystem>() && game.Find<DoorSystem>()->isOpen; }

bool ArenaRun::BreakTheSecretBehindTheSpawn() {
    play.RunTo(play.HeroAt().x - 1.0f, 5);
    return play.Fight(fights::standing, 3,
                      [] { return levels::Found().secrets == levels::Placed().secrets; });
}

bool ArenaRun::WalkIntoTheArena() {
    // Aims 1.5 units past the trigger's centre, so the hero crosses it rather than stopping at it.
    if (!play.RunTo(X("Arena Trigger") + 1.5f, 60)) return false;
    return play.WaitFor([] { return BossRoom::IsInited(); }, 1);
}

// A failed ASSERT returns from this function only, so a caller with further steps must check
// HasFatalFailure.
void ArenaRun::LeaveThroughTheExit(int nextEntry, bool asksForARating) {
    ASSERT_TRUE(play.WaitFor([this] { return DoorOpen(); }, 3)) << "the exit opens after her defeat";
    // The floor to the exit is flat; the screen holds the hero the moment he touches it.
    ASSERT_TRUE(play.WalkIntoTheExit())
        << "the exit shows the statistics; stopped at x = " << play.HeroAt().x;
    // Read before leaving, to compare with the bank on the map; that equality needs a bank that
    // started at 0.
    int coins = levels::Found().coins;
    EXPECT_GT(coins, 0) << "the approach's coins were picked up";
    EXPECT_GE(levels::Found().kills, 1) << "the boss counts among the enemies killed";
    play.LeaveByTheStatistics();
    if (asksForARating) {
        ASSERT_TRUE(UIPleaseRate::pleaseRate && UIPleaseRate::pleaseRate->background->activeSelf())
            << "this exit asks for a rating before it leaves";
        EXPECT_NE(Hero::Active(), nullptr) << "and the level waits for the answer";
        game.Tap("Return").Step(2);  // the selected answer: rate
        EXPECT_EQ(Prefs::GetInt("IsRated", 0), 1);
    }
    ASSERT_TRUE(game.ArriveIn("level_map"));
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), coins) << "the level's coins are banked";
    if (nextEntry > 0) {
        EXPECT_EQ(Prefs::GetInt("LevelVisible_" + std::to_string(nextEntry), 0), 1) << "the next entry opens";
    }
}
