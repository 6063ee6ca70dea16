#pragma once
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "KeyInput.h"
#include "TestGame.h"
#include "enemies/Enemy.h"
#include "hero/Hero.h"

// How the hero fights: how near he closes in, how often he strikes, whether he turns to the foe.
struct FightStyle {
    float reach = 0;   // closes in until the foe is this near; 0 stands his ground
    int cadence = 6;   // frames from one strike to the next (a combo's steps land when it is long enough)
    bool turn = true;  // faces a foe behind him; without it every strike goes where he faces
};

namespace fights {
// Stands and strikes what comes: the foes of a clearing, a crate or a vase in front.
inline constexpr FightStyle standing{};
// Strikes where the hero faces, whatever stands behind him.
inline constexpr FightStyle ahead{0, 6, false};
// Steps up to one foe and strikes it quickly.
inline constexpr FightStyle close{1.4f, 6, true};
// Steps in close and lets each strike of a combo land before the next.
inline constexpr FightStyle combo{0.9f, 20, true};
}  // namespace fights

// Plays a loaded level the way a player would, through the real keys: run, jump, strike. Every key goes
// through `keys`, so a driver of its own can share the hands.
class Playthrough {
public:
    explicit Playthrough(TestGame& game) : keys(game), game_(game) {}

    Character* hero() const { return Hero::Active(); }
    Vector2 HeroAt() const;
    bool HeroAlive() const { return hero() && !Hero::IsDead(hero()); }

    // Runs toward `x` holding the move key: jumps when stopped by something or when the ground ends
    // ahead, strikes enemies in reach. False when the hero did not get there in time, or died.
    bool RunTo(float x, double seconds = 30, float within = 0.3f);
    // A jump as a player makes it: the key held for `holdFrames` frames.
    void Jump(int holdFrames = jumpFrames);
    // A jump toward `side` with the move key held through it, as a player makes one onto a ledge: from
    // standing, once the landing before it has settled.
    void JumpToward(float side, int frames = 40);
    // Steps frames until `done`; false when it does not happen in time.
    bool WaitFor(const std::function<bool()>& done, double seconds);

    // Fights in `style` until `done` (by default: until `foe` falls); false when the hero falls or the
    // time runs out. The foe is `foe` when one is given, else at each frame the nearest live enemy within a
    // few strides.
    bool Fight(const FightStyle& style, double seconds, const std::function<bool()>& done = {},
               Enemy* foe = nullptr);
    // Turns to `side` (+1 right, -1 left) and strikes `times`, as a player breaks a crate or a vase.
    void StrikeToward(float side, int times);

    // Holds the move key into the exit until its statistics screen is up; false when it is not.
    bool WalkIntoTheExit(double seconds = 10, float side = 1);
    // The statistics screen's Skip, then Next, with the key that presses the selected button.
    void LeaveByTheStatistics(const std::string& submit = "Return");

    // The enemies still in the fight: alive and in the level's running set.
    std::vector<Enemy*> LiveEnemies() const;
    // The live enemy nearest to the hero within `range`, of that name when one is given; none without.
    Enemy* NearestEnemy(float range, const std::string& name = "") const;
    Enemy* NearestEnemy(const std::string& name) const {
        return NearestEnemy(std::numeric_limits<float>::max(), name);
    }
    // Live enemies within `range` of the hero.
    int EnemiesNear(float range) const;

    KeyInput keys;
    static constexpr int jumpFrames = 16;

private:
    bool EnemyInReach(float side) const;
    bool GroundAhead(Vector2 at, float side) const;
    void Tick();
    bool Stop(bool result);

    TestGame& game_;
    int jumpCooldown_ = 0;
};
