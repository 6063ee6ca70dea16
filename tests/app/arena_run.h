#pragma once
// A boss level played from its spawn: the approach, the arena's entry, the fight, the exit and the map.
#include <gtest/gtest.h>

#include <string>

#include "Playthrough.h"
#include "TestGame.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/EnemyBoss.h"
#include "level/UILevelInfo.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/Prefs.h"
#include "ui/UILevelEnd.h"
#include "ui/UIPleaseRate.h"
#include "world/DoorSystem.h"

struct ArenaRun {
    TestGame game;
    Playthrough play{game};

    explicit ArenaRun(const std::string& scene) : game(scene) { game.Step(2); }

    float X(const std::string& object) const { return game.Object(object)->transform()->position().x; }
    EnemyBoss* boss() const { return BossRoom::bossRoom ? BossRoom::bossRoom->currentBoss.get() : nullptr; }
    bool DoorOpen() const { return game.Find<DoorSystem>() && game.Find<DoorSystem>()->isOpen; }

    // The vase behind the spawn hides the level's secret: back to it and strike until it breaks.
    bool BreakTheSecretBehindTheSpawn() {
        play.RunTo(play.HeroAt().x - 1.0f, 5);
        return play.FightUntil(
            [] {
                return UILevelInfo::GetData(Tally::secrets, false) ==
                       UILevelInfo::GetData(Tally::secrets, true);
            },
            3);
    }

    // Runs from wherever the hero stands through the arena's entry; true once the fight runs.
    bool WalkIntoTheArena() {
        if (!play.RunTo(X("Arena Trigger") + 1.5f, 60)) return false;
        return play.WaitFor([] { return BossRoom::IsInited(); }, 1);
    }

    // After the fight: through the opened door into the exit (`nextEntry` the map entry it opens, 0 for
    // none), the statistics screen's Skip and Next (the selected button each time, as the keyboard presses
    // it), the rating prompt where the exit asks for one, back on the map.
    void LeaveThroughTheExit(int nextEntry, bool asksForARating = false) {
        ASSERT_TRUE(play.WaitFor([this] { return DoorOpen(); }, 3)) << "the exit opens after her defeat";
        // The floor to the exit is flat; the screen holds the hero the moment he touches it.
        game.Press("D");
        bool shown = game.RunUntil([] { return UILevelEnd::isActive(); }, 600);
        game.Release("D");
        ASSERT_TRUE(shown) << "the exit shows the statistics; stopped at x = " << play.HeroAt().x;
        int coins = UILevelInfo::GetData(Tally::coins, false);
        EXPECT_GT(coins, 0) << "the approach's coins were picked up";
        EXPECT_GE(UILevelInfo::GetData(Tally::enemies, false), 1)
            << "the boss counts among the enemies killed";
        game.Step(2).Tap("Return").Step(2);   // skip the count-up
        game.Run(0.7).Tap("Return").Step(2);  // next
        if (asksForARating) {
            ASSERT_TRUE(UIPleaseRate::pleaseRate && UIPleaseRate::pleaseRate->background->activeSelf())
                << "this exit asks for a rating before it leaves";
            EXPECT_NE(Character::activeCharacter.get(), nullptr) << "and the level waits for the answer";
            game.Tap("Return").Step(2);  // the selected answer: rate
            EXPECT_EQ(Prefs::GetInt("IsRated", 0), 1);
        }
        ASSERT_TRUE(game.ArriveIn("level_map"));
        EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), coins) << "the level's coins are banked";
        if (nextEntry > 0) {
            EXPECT_EQ(Prefs::GetInt("LevelVisible_" + std::to_string(nextEntry), 0), 1)
                << "the next entry opens";
        }
    }
};
