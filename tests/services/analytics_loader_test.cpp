/*
 * Follows analytics across real level loads: the loader brings up a level, the end of the load is
 * recorded, and a hero's death there adds one more record. The records pile up over the whole
 * test, so every check compares with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "hero/Hero.h"
#include "platform/core/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlatformServices.h"
#include "services/loading/LoadingSceneManager.h"
#include "services/online/GAInstance.h"

namespace {
// Counts records, not occurrences. Searching for a name with its quotes matches only the whole
// JSON string.
int Count(const RecordingAnalytics& a, const std::string& fragment) {
    int n = 0;
    for (const auto& r : a.records())
        if (r.dump().find(fragment) != std::string::npos) ++n;
    return n;
}
}  // namespace

// Levels reached through the loader keep reporting: the load itself, and what happens in the level after it.
TEST(AnalyticsAcrossLoads, ALevelReachedThroughTheLoaderStillReports) {
    auto owned = std::make_unique<RecordingAnalytics>();
    RecordingAnalytics* analytics = owned.get();
    PlatformServices::Install(std::move(owned));
    {
        TestGame game("death_test");
        game.Step(3);
        ASSERT_TRUE(GAInstance::instance);
        for (const char* level : {"tutorial", "death_test"}) {
            // Taken before the load starts, so a report sent early is not missed.
            int loaded = Count(*analytics, "LevelLoaded"), deaths = Count(*analytics, "\"Deaths\"");
            LoadingSceneManager::LoadScene(TestGame::SceneNumber(level));
            ASSERT_TRUE(game.ArriveIn(level)) << level;
            ASSERT_TRUE(game.RunUntil([&] { return Count(*analytics, "LevelLoaded") > loaded; }, 120))
                << "the load's end is reported in " << level;
            EXPECT_EQ(game.FindAll<GAInstance>().size(), 1u) << level;
            ASSERT_TRUE(Hero::Active()) << level;
            Hero::CutHealth(Hero::Active(), 1000, false);
            game.Step(2);
            EXPECT_EQ(Count(*analytics, "\"Deaths\""), deaths + 1)
                << "a death in " << level << " is reported";
        }
    }
    PlatformServices::Install(std::make_unique<RecordingAnalytics>());
}
