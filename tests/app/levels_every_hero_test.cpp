#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LevelRoutes.h"

namespace {
// The level file with another hero in the hero's place, as if the level stored that one.
std::string LevelWith(const std::string& scene, const std::string& hero, const std::string& kind) {
    std::ifstream in(TestGame::RepoPath("data/scenes/" + scene + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str());
    for (auto& o : doc["objects"]) {
        if (o.value("name", "") == "Hero") o["template"] = "templates/heroes/" + hero;
        if (!o.contains("components")) continue;
        for (auto& c : o["components"])
            if (c.value("type", "") == "CharHandler") c["levelCharacter"] = kind;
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
