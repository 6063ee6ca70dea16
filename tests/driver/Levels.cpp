/*
 * Starts levels at a chosen difficulty and builds altered copies of their scene files. Start first
 * loads a small scene that carries the choice, then the level itself; File and AtTheCheckpoint
 * only edit the JSON and return it as text, so the caller has to load the result. Found and Placed
 * read the same four counters with one flag switched.
 */
#include "Levels.h"

#include <cctype>
#include <string>
#include <vector>

#include "level/UILevelInfo.h"
#include "platform/core/SceneLoader.h"

namespace levels {
namespace {
const char* Name(CharChoice::Difficult difficulty) {
    return difficulty == CharChoice::Difficult::HARD ? "HARD" : "EASY";
}

Tally Read(bool placed) {
    // The leading :: names the global Tally, whose members pick the counter in UILevelInfo; plain
    // Tally here is the levels struct being returned.
    return {UILevelInfo::GetData(::Tally::coins, placed), UILevelInfo::GetData(::Tally::enemies, placed),
            UILevelInfo::GetData(::Tally::items, placed), UILevelInfo::GetData(::Tally::secrets, placed)};
}
}  // namespace

void Start(TestGame& game, const std::string& level, CharChoice::Difficult difficulty) {
    Choose(game, difficulty);
    game.LoadScene(level);
    game.Step(3);
}

void Choose(TestGame& game, CharChoice::Difficult difficulty) {
    game.LoadSceneText(R"({"name": "choice", "objects": [{"name": "Choice", "components": [
        {"type": "CharChoice", "difficult": ")" +
                       std::string(Name(difficulty)) + R"("}]}]})");
    game.Step(1);
}

std::string File(const std::string& level, const std::string& hero,
                 std::optional<CharChoice::Difficult> difficulty) {
    json doc = SceneLoader::ParseFile(TestGame::RepoPath("data/scenes/" + level + ".json"));
    std::string kind = hero;
    // The template keeps the name as given while levelCharacter takes capitals: "Talvek" is stored
    // as "TALVEK".
    for (auto& ch : kind) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    for (auto& o : doc["objects"]) {
        if (!hero.empty() && o.value("name", "") == "Hero") o["template"] = "templates/heroes/" + hero;
        if (!o.contains("components")) continue;
        for (auto& c : o["components"]) {
            if (c.value("type", "") != "CharHandler") continue;
            if (!hero.empty()) c["levelCharacter"] = kind;
            if (difficulty) {
                c["useDefault"] = true;
                c["diffDefault"] = Name(*difficulty);
            }
        }
    }
    return doc.dump();
}

std::string AtTheCheckpoint(const std::string& level, CharChoice::Difficult difficulty) {
    json doc = json::parse(File(level, "", difficulty));
    std::vector<json*> placed;  // the hero and the spawn the level puts him at
    json* checkpoint = nullptr;
    for (auto& o : doc["objects"]) {
        const std::string name = o.value("name", "");
        if (name == "Hero" || name == "Spawn") placed.push_back(&o);
        if (name == "Checkpoint") checkpoint = &o;
    }
    // Runs after the loop because the checkpoint may stand after the hero in the file. Only x
    // moves, and without a checkpoint both stay where they were.
    if (checkpoint)
        for (json* o : placed) (*o)["position"][0] = (*checkpoint)["position"][0];
    return doc.dump();
}

Tally Found() { return Read(false); }
Tally Placed() { return Read(true); }
}  // namespace levels
