/*
 * Writes the saveable objects and the hero's coins and energy to one XML file and puts them back
 * on request. The hero is reached only through static callbacks, each tested before it is called,
 * so a scene without a hero still saves and loads. Building the records, choosing and reading the
 * file and checking templates are left to GameHelper's static functions. A restore destroys the
 * listed objects, creates the recorded ones, and only then sets the hero's values and hides the
 * wall switch.
 */
#include "services/persistence/GameHelper1.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/XmlFile.h"
#include "services/persistence/GameHelper.h"
#include "services/persistence/SaveableObject.h"

REGISTER_COMPONENT(GameHelper1);

void GameHelper1::Reflect(Fields<GameHelper1>& f) {
    f("stena", &GameHelper1::stena);
    f("path", &GameHelper1::path);
    f.Method("Save", &GameHelper1::Save);
    f.Method("Load", &GameHelper1::Load);
}

void GameHelper1::Awake() { path = (Paths::SaveDir() / kFileName).string(); }

void GameHelper1::Update() {
    if (developerSwitch && Input::GetKeyDown(KeyCode::R)) {
        // Set before the restore, so time runs at normal speed even when Load finds nothing to
        // use.
        Time::SetTimeScale(1);
        Load();
    }
}

void GameHelper1::Save() {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("root");
    GameHelper::AppendInstances(root, objects);
    std::optional<int> coins = heroCoins ? heroCoins() : std::nullopt;
    std::optional<float> energy = heroEnergy ? heroEnergy() : std::nullopt;
    pugi::xml_node player = root.prepend_child("player");
    player.append_attribute("coins") = std::to_string(coins.value_or(0)).c_str();
    // A hero's energy is stored as at least 1: 0.4 becomes 1, while 57.5 stays as it is. A plain 0
    // is written only when no energy was reported.
    float storedEnergy = energy ? std::max(*energy, 1.f) : 0.f;
    player.append_attribute("energy") = Mathf::FormatFloat(storedEnergy, 2).c_str();
    if (!XmlFile::Save(kFileName, doc)) Log::Error("Save File dont writen!");
}

void GameHelper1::Load() {
    std::optional<std::string> file = GameHelper::ChooseFile(kFileName);
    if (!file) return;
    // Both early returns come before anything is destroyed, so a missing or unusable file leaves
    // the scene as it was.
    std::optional<GameHelper::Snapshot> snapshot = GameHelper::Read(*file);
    if (!snapshot) return;
    for (const auto& ref : objects)
        if (ref) Destroy(ref->gameObject());
    for (const GameHelper::Entry& entry : snapshot->instances) {
        // This keeper stops at the first object it cannot make.
        if (!GameHelper::IsSaveableTemplate(entry.templatePath)) break;
        Instantiate(Template{entry.templatePath}, entry.position);
    }
    bool hero = heroCoins && heroCoins().has_value();
    if (hero) {
        // Absent, unreadable or non-finite text counts as 0, which keeps NaN away from the integer
        // cast. The cast drops the fraction: "12.7" gives 12 coins.
        auto number = [](const std::optional<std::string>& text) {
            std::optional<double> v = text ? Mathf::ParseNumber(*text) : std::nullopt;
            return v && std::isfinite(*v) ? *v : 0.0;
        };
        if (setHeroCoins) setHeroCoins(int(number(snapshot->coins)));
        if (setHeroEnergy) setHeroEnergy(float(number(snapshot->energy)));
    }
    if (hideWallSwitch) hideWallSwitch();
}
