#pragma once
#include <optional>
#include <string>

#include "TestGame.h"
#include "hero/CharChoice.h"

// The game's levels as the tests start them, and what their statistics count.
namespace levels {
// A level on the chosen difficulty, as the map starts it: the hero-and-difficulty carrier first.
void Start(TestGame& game, const std::string& level, CharChoice::Difficult difficulty);
// The map's hero-and-difficulty carrier alone, for a level loaded after it from a file of the tests' own.
void Choose(TestGame& game, CharChoice::Difficult difficulty);

// The level's file with another hero in the hero's place (a template name: "Talvek"), as if the level
// stored that one, and on a fixed difficulty when one is given; either may be left out.
std::string File(const std::string& level, const std::string& hero = "",
                 std::optional<CharChoice::Difficult> difficulty = std::nullopt);

// A boss level's file with its stored hero on `difficulty`, the hero moved from the spawn to the arena's
// checkpoint, where a death in the arena brings him back.
std::string AtTheCheckpoint(const std::string& level, CharChoice::Difficult difficulty);

// What the statistics screen counts: found so far, or placed in the whole level.
struct Tally {
    int coins = 0;
    int kills = 0;
    int items = 0;
    int secrets = 0;
};
Tally Found();
Tally Placed();
}  // namespace levels
