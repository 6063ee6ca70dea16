#pragma once
// The roads of the ordinary levels from the spawn into the exit, as a player walks them on easy with the
// level's own hero: the playthroughs check each level with them, the every-hero table walks the first five
// with each hero, and the menu's road walks whichever level comes first. A road ends with the statistics
// screen up.
#include <string>

#include "Playthrough.h"

namespace routes {
// A player's fight with the nearest enemy within `range`, after a landing: false when there is none, when
// the hero falls or when time runs out.
bool Duel(Playthrough& play, float range, double seconds);
// Fights until no enemy is left within `range`: a summoner and what it raised.
bool ClearArea(Playthrough& play, float range, double seconds);
// Strikes the way the hero faces until the level counts one more secret.
bool BreakSecret(Playthrough& play, double seconds = 5);
// The hero's cold meter on a cold level; -1 elsewhere.
float Cold();

void Tutorial(TestGame& game, Playthrough& play);
void Meadow(TestGame& game, Playthrough& play);
void Hills(TestGame& game, Playthrough& play);
void Forest(TestGame& game, Playthrough& play);
void Caves(TestGame& game, Playthrough& play);
void Snowfield(TestGame& game, Playthrough& play);
void Ruins(TestGame& game, Playthrough& play);

// The road of the level by its scene name; false for a level without one here.
bool Walk(const std::string& scene, TestGame& game, Playthrough& play);

// The statistics screen's Skip and Next with `submit`, then the map, once the loader has let go.
void BankAndLeave(TestGame& game, Playthrough& play, const std::string& submit = "Return");
}  // namespace routes
