/*
 * Runs a scripted player through boss fights and whole levels on both difficulties and expects
 * each run to end in a win. A Play value carries the scene and difficulty into a parameterised
 * test, which hands them to the player functions and judges the Outcome they return. Failures
 * print the described outcome.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "TestPlayer.h"
#include "platform/services/Device.h"

namespace {
using Difficult = CharChoice::Difficult;

struct Play {
    const char* scene;
    Difficult difficulty;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Play; otherwise failures would show the parameter as raw bytes.
void PrintTo(const Play& play, std::ostream* out) {
    *out << play.scene << (play.difficulty == Difficult::HARD ? " on hard" : " on easy");
}

// GoogleTest accepts only letters, digits and underscores here, and names must be unique within a
// suite, so a scene name with a hyphen or space would not do. Meadow on hard becomes meadow_hard.
std::string CaseName(const ::testing::TestParamInfo<Play>& run) {
    return std::string(run.param.scene) + (run.param.difficulty == Difficult::HARD ? "_hard" : "_easy");
}

// One run a case, so the long ones go side by side.
struct PlayerWinsTheFight : ::testing::TestWithParam<Play> {
    // Runs even when the test body fails, so the next case in the same process starts after a
    // Device reset.
    void TearDown() override { Device::Reset(); }
};
struct PlayerWinsTheLevel : ::testing::TestWithParam<Play> {
    void TearDown() override { Device::Reset(); }
};
}  // namespace

// From the arena's checkpoint to the boss's fall and the statistics screen, by keys alone, within a time a
// player would accept: 150 s of fight on easy, 300 on hard.
TEST_P(PlayerWinsTheFight, FromTheCheckpointToTheStatistics) {
    const Play run = GetParam();
    double limit = run.difficulty == Difficult::HARD ? 300 : 150;
    player::Outcome o = player::FightBoss(run.scene, run.difficulty, limit);
    EXPECT_TRUE(o.won) << player::Describe(o);
    EXPECT_GT(o.heroHealth, 0) << player::Describe(o);
    RecordProperty("seconds", std::to_string(o.seconds));
}

INSTANTIATE_TEST_SUITE_P(Ubrek, PlayerWinsTheFight,
                         ::testing::Values(Play{"boss_ubrek", Difficult::EASY},
                                           Play{"boss_ubrek", Difficult::HARD}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Lomisa, PlayerWinsTheFight,
                         ::testing::Values(Play{"boss_lomisa", Difficult::EASY},
                                           Play{"boss_lomisa", Difficult::HARD}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Sildra, PlayerWinsTheFight,
                         ::testing::Values(Play{"boss_sildra", Difficult::EASY},
                                           Play{"boss_sildra", Difficult::HARD}),
                         CaseName);

// From the spawn into the exit with the level's own hero.
TEST_P(PlayerWinsTheLevel, FromTheSpawnToTheStatistics) {
    const Play run = GetParam();
    player::Outcome o = player::PlayLevel(run.scene, run.difficulty);
    EXPECT_TRUE(o.won) << player::Describe(o);
}

// Each level is listed once per difficulty; the pair must differ from the others because CaseName
// builds the name from it.
INSTANTIATE_TEST_SUITE_P(Levels, PlayerWinsTheLevel,
                         ::testing::Values(Play{"tutorial", Difficult::EASY},
                                           Play{"tutorial", Difficult::HARD}, Play{"meadow", Difficult::EASY},
                                           Play{"meadow", Difficult::HARD}, Play{"hills", Difficult::EASY},
                                           Play{"hills", Difficult::HARD}, Play{"forest", Difficult::EASY},
                                           Play{"forest", Difficult::HARD}, Play{"caves", Difficult::EASY},
                                           Play{"caves", Difficult::HARD}, Play{"snowfield", Difficult::EASY},
                                           Play{"snowfield", Difficult::HARD}, Play{"ruins", Difficult::EASY},
                                           Play{"ruins", Difficult::HARD}),
                         CaseName);
