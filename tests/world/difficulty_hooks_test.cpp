// Objects and achievements keyed to the difficulty follow the level being played, also when the level is
// started on its own or plays at its default difficulty, with no hero choice in the scene.
#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"
#include "services/achievements/AchievementManager.h"

TEST(DifficultyHooks, FollowTheLevelsRunningDifficultyWithoutAHeroChoice) {
    struct Case {
        const char* difficulty;
        const char* shown;
        const char* hidden;
        const char* condition;
    } cases[] = {{"HARD", "Hard Rocks", "Easy Rocks", "Hard_001"},
                 {"EASY", "Easy Rocks", "Hard Rocks", "Eyse_001"}};
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(std::string(R"({"objects": [
          {"id": 1, "name": "Achievements", "components": [{"type": "AchievementsBase"}, {"type": "AchievementManager"}]},
          {"id": 2, "name": "Level Setup", "components": [{"type": "CharHandler", "useDefault": true, "diffDefault": ")") +
                           c.difficulty + R"("}]},
          {"id": 3, "name": "Easy Rocks", "active": false},
          {"id": 4, "name": "Hard Rocks", "active": false},
          {"id": 5, "name": "Switch", "components": [{"type": "HandleDifficulty", "easyObject": 3, "hardObject": 4}]},
          {"id": 6, "name": "Tally", "components": [{"type": "achivscripts"}]}]})")
            .Step(2);
        EXPECT_TRUE(game.Object(c.shown)->activeSelf()) << c.difficulty;
        EXPECT_FALSE(game.Object(c.hidden)->activeSelf()) << c.difficulty;
        EXPECT_EQ(AchievementManager::CheckCondition("Harder", c.condition), 1) << c.difficulty;
    }
}
