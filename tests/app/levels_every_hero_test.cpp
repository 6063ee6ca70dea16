#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LevelRoutes.h"

namespace {
// The level file with another hero in the hero's place, as if the level stored that one, on a fixed
// difficulty.
std::string LevelWith(const std::string& scene, const std::string& hero, const std::string& kind,
                      const char* difficulty = "EASY") {
    std::ifstream in(TestGame::RepoPath("data/scenes/" + scene + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str());
    for (auto& o : doc["objects"]) {
        if (o.value("name", "") == "Hero") o["template"] = "templates/heroes/" + hero;
        if (!o.contains("components")) continue;
        for (auto& c : o["components"])
            if (c.value("type", "") == "CharHandler") {
                c["levelCharacter"] = kind;
                c["useDefault"] = true;
                c["diffDefault"] = difficulty;
            }
    }
    return doc.dump();
}
}  // namespace

// Whichever hero a level stores, the others can walk it too: the same road with each of the three.
TEST(LevelsForEveryHero, EachHeroWalksEachLevelToItsExit) {
    struct Hero {
        const char* name;
        const char* kind;
    } heroes[] = {{"Talvek", "TALVEK"}, {"Sildra", "SILDRA"}, {"Korvel", "KORVEL"}};
    for (const char* scene : {"tutorial", "meadow", "hills"})
        for (const auto& h : heroes) {
            SCOPED_TRACE(std::string(scene) + " with " + h.name);
            TestGame game;
            game.LoadSceneText(LevelWith(scene, h.name, h.kind), scene);
            game.Run(0.5);
            Playthrough play{game};
            ASSERT_NE(play.hero(), nullptr);
            routes::Walk(scene, game, play);
            EXPECT_TRUE(UILevelEnd::isActive());
        }
}

// On hard the other set of enemies stands in the way, and the level's own hero still gets through.
TEST(LevelsForEveryHero, TheHardSetIsBeatenWithTheLevelsOwnHero) {
    struct Level {
        const char* scene;
        const char* hero;
        const char* kind;
    } levels[] = {
        {"tutorial", "Talvek", "TALVEK"}, {"meadow", "Talvek", "TALVEK"}, {"hills", "Sildra", "SILDRA"}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.scene);
        TestGame game;
        game.LoadSceneText(LevelWith(l.scene, l.hero, l.kind, "HARD"), l.scene);
        game.Run(0.5);
        EXPECT_EQ(game.Object("Easy Enemies"), nullptr);
        ASSERT_TRUE(game.Object("Hard Enemies")->activeSelf());
        Playthrough play{game};
        routes::Walk(l.scene, game, play);
        EXPECT_TRUE(UILevelEnd::isActive());
    }
}
