#pragma once
// Header only, like Playthrough.h: it reads the game's level objects.
#include <cctype>
#include <string>

#include "TestGame.h"
#include "hero/CharChoice.h"
#include "platform/core/SceneLoader.h"
#include "ui/UILevelEnd.h"

// A level started as the map starts it, with another hero if need be, and the road out through the
// statistics screen.
namespace LevelCensus {
// A level on the chosen difficulty, as the map starts it: the hero-and-difficulty carrier first.
inline void Load(TestGame& game, const std::string& level, CharChoice::Difficult difficulty) {
    game.LoadSceneText(R"({"name": "choice", "objects": [{"name": "Choice", "components": [
        {"type": "CharChoice", "difficult": ")" +
                       std::string(difficulty == CharChoice::Difficult::HARD ? "HARD" : "EASY") +
                       R"("}]}]})");
    game.Step(1);
    game.LoadScene(level);
    game.Step(3);
}

// The level's file with another hero in the hero's place, as if the level stored that one.
inline std::string WithHero(const std::string& level, const std::string& hero) {
    json doc = SceneLoader::ParseFile(TestGame::RepoPath("data/scenes/" + level + ".json"));
    std::string kind = hero;
    for (auto& ch : kind) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    for (auto& o : doc["objects"]) {
        if (o.value("name", "") == "Hero") o["template"] = "templates/heroes/" + hero;
        if (!o.contains("components")) continue;
        for (auto& c : o["components"])
            if (c.value("type", "") == "CharHandler") c["levelCharacter"] = kind;
    }
    return doc.dump();
}

// Walks right into the exit, which locks the hero behind its statistics screen.
inline bool WalkIntoTheExit(TestGame& game, double seconds = 3) {
    game.Press("D");
    bool shown = game.RunUntil([] { return UILevelEnd::isActive(); }, int(seconds * 60));
    game.Release("D");
    return shown;
}

// The statistics screen's skip and Next, as a player presses them.
inline void LeaveByTheStatistics(TestGame& game) {
    game.Step(2).Tap("Return").Step(2);
    game.Run(0.7).Tap("Return").Step(2);
}
}  // namespace LevelCensus
