#pragma once
// A boss level played from its spawn: the approach, the arena's entry, the fight, the exit and the map.
#include <string>

#include "Playthrough.h"
#include "TestGame.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/EnemyBoss.h"

struct ArenaRun {
    TestGame game;
    Playthrough play{game};

    explicit ArenaRun(const std::string& scene) : game(scene) { game.Step(2); }

    float X(const std::string& object) const { return game.Object(object)->transform()->position().x; }
    EnemyBoss* boss() const { return BossRoom::bossRoom ? BossRoom::bossRoom->currentBoss.get() : nullptr; }
    bool DoorOpen() const;

    // The vase behind the spawn hides the level's secret: back to it and strike until it breaks.
    bool BreakTheSecretBehindTheSpawn();
    // Runs from wherever the hero stands through the arena's entry; true once the fight runs.
    bool WalkIntoTheArena();
    // After the fight: through the opened door into the exit (`nextEntry` the map entry it opens, 0 for
    // none), the statistics screen's Skip and Next (the selected button each time, as the keyboard presses
    // it), the rating prompt where the exit asks for one, back on the map.
    void LeaveThroughTheExit(int nextEntry, bool asksForARating = false);
};
