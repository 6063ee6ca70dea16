#pragma once
// A player that sends nothing but keys and chooses the next ones from what it sees, as a person reads the
// screen: where the hero and the boss stand, the hero's health and energy, the boss's health, stage and
// stun, the shots in the air. It plays an ordinary level from its spawn into its exit, or a boss fight
// from the arena's checkpoint to the boss's fall and the statistics screen.
#include <functional>
#include <string>
#include <vector>

#include "Playthrough.h"
#include "TestGame.h"
#include "enemies/bosses/EnemyBoss.h"
#include "hero/CharChoice.h"

namespace player {
// How a run ended: won or not, the seconds of play it took, the hero's health left, and on a loss what
// the player saw last.
struct Outcome {
    bool won = false;
    double seconds = 0;
    int heroHealth = 0;
    std::string seen;
};

// What the player reads from the screen at one frame of a boss fight.
struct View {
    double seconds = 0;  // since the fight began
    Vector2 hero;
    int health = 0;
    int energy = 0;
    bool grounded = false;
    bool facingRight = true;
    Vector2 boss;
    int bossHealth = 0;
    int bossMaxHealth = 0;
    int stage = 1;  // the boss's look: 1 until its health falls to half, 2 after
    bool bossStunned = false;
    std::vector<Vector2> shots;  // the enemies' projectiles in flight
    float arenaLeft = 0;         // the gate behind the hero
    float arenaRight = 0;        // the exit's door

    // What else is on screen, for a tactic that reads more of it: the boss's aura, the birds, the columns.
    TestGame* game = nullptr;
    EnemyBoss* body = nullptr;

    float toBoss() const { return boss.x - hero.x; }
};

// How a boss is fought: given what it sees, it holds and taps the keys of one frame through `play.keys`
// (no stepping: the player steps). One fresh tactic a fight, so it may keep its own timers.
using Tactic = std::function<void(const View& view, Playthrough& play)>;
// The tactic for the boss of that name ("Ubrek", "Sildra", "Lomisa"); the plain one (close in, strike,
// back off when hurt) for any other.
Tactic TacticFor(const std::string& boss);
Tactic PlainTactic();

// The ordinary level `scene` with its stored hero on `difficulty`, from its spawn into its exit; won once
// the statistics screen is up within `limit` seconds of play.
Outcome PlayLevel(const std::string& scene, CharChoice::Difficult difficulty, double limit = 400);
// The boss level `scene` with its stored hero on `difficulty`: from the arena's checkpoint through the
// entry, the fight by `tactic` (the boss's own by default), and on through the opened door to the
// statistics screen. `seconds` counts the fight alone, from the entry to the boss's fall; won when he falls
// within `limit` seconds and the statistics screen comes up.
Outcome FightBoss(const std::string& scene, CharChoice::Difficult difficulty, double limit,
                  Tactic tactic = {});

// One line for a log or a failed assertion: "won in 83.2 s, health 41" or what the player saw.
std::string Describe(const Outcome& outcome);
}  // namespace player
