#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "TestGame.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "services/language/LangSource.h"
#include "services/language/LanguagePicker.h"
#include "services/language/UILanguageHandler.h"
#include "services/settings/SettingsPackage.h"

// Every text of the game's data in every language of the table: the English text never stands in a slot of
// another language, apart from the names data/names.json lists (kept as they are everywhere) and the words
// it lists that a language writes as English does.
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Files still waiting for their translations: what they lack is reported, not failed. A file leaves this
// list as soon as it is complete (the check below insists).
const std::set<std::string> kPending = {};

struct Names {
    std::set<std::string> names;
    std::map<std::string, std::set<std::string>> sameWords;  // word -> codes writing it as English does

    // A text stays English in a language when each of its words is a name or a word that language shares
    // ("Level 2" in German); a text of no words at all (a number, an arrow) reads the same everywhere.
    bool MayStay(const std::string& english, const std::string& code) const {
        if (names.count(english)) return true;
        std::string word;
        auto wordMayStay = [&] {
            if (word.empty() || names.count(word)) return true;
            std::string lower = word;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            for (const auto& [w, codes] : sameWords) {
                std::string wl = w;
                std::transform(wl.begin(), wl.end(), wl.begin(),
                               [](unsigned char c) { return char(std::tolower(c)); });
                if (wl == lower) return codes.count(code) > 0;
            }
            return false;
        };
        for (char c : english + " ") {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                word += c;
                continue;
            }
            if (!wordMayStay()) return false;
            word.clear();
        }
        return true;
    }
};

const Names& TheNames() {
    static const Names n = [] {
        Names out;
        json j = json::parse(std::ifstream(TestGame::RepoPath("data/names.json")));
        for (const auto& s : j.at("names")) out.names.insert(s.get<std::string>());
        for (const auto& [word, codes] : j.at("sameWords").items())
            for (const auto& c : codes) out.sameWords[word].insert(c.get<std::string>());
        return out;
    }();
    return n;
}

bool IsTranslationKey(const std::string& key) {
    std::string k = key;
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return k.find("translates") != std::string::npos || k.find("translastes") != std::string::npos;
}

// What is wrong with one translation array ("" when nothing is).
std::string ArrayFault(const json& slots, const json& owner, const Names& names) {
    if (!slots.is_array() || slots.size() != size_t(LangSource::SlotCount))
        return "has " + std::to_string(slots.is_array() ? slots.size() : 0) + " slots, not 13";
    for (const auto& s : slots)
        if (!s.is_string() || s.get<std::string>().empty()) return "has an empty slot";
    const std::string english = slots[0].get<std::string>();
    if (owner.contains("endText") && owner["endText"] != english)
        return "starts with \"" + english + "\", not its English text \"" +
               owner["endText"].get<std::string>() + "\"";
    std::string same;
    for (int slot = 1; slot < LangSource::SlotCount; ++slot) {
        const std::string& code = LangSource::arr[size_t(slot)];
        if (slots[size_t(slot)] == english && !names.MayStay(english, code))
            same += (same.empty() ? "" : ",") + code;
    }
    return same.empty() ? "" : "\"" + english + "\" is English in " + same;
}

void Walk(const json& node, const std::string& where, const Names& names, std::vector<std::string>& faults) {
    if (node.is_object()) {
        // A look-up with an English text but no array of its own shows that text (or nothing) everywhere.
        if (node.value("type", "") == "UILanguageHandler" && node.contains("endText") &&
            !node.contains("translates"))
            faults.push_back(where + ": \"" + node["endText"].get<std::string>() + "\" has no translations");
        for (const auto& [key, value] : node.items()) {
            if (IsTranslationKey(key) && value.is_array()) {
                std::string fault = ArrayFault(value, node, names);
                if (!fault.empty()) faults.push_back(where + " " + key + ": " + fault);
                continue;
            }
            Walk(value,
                 node.contains("name") && node["name"].is_string()
                     ? where + "/" + node["name"].get<std::string>()
                     : where,
                 names, faults);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) Walk(item, where, names, faults);
    }
}

std::map<std::string, std::vector<std::string>> FaultsByFile() {
    std::map<std::string, std::vector<std::string>> out;
    const fs::path data = TestGame::RepoPath("data");
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = fs::relative(entry.path(), data).generic_string();
        json j = json::parse(std::ifstream(entry.path()));
        std::vector<std::string> faults;
        Walk(j, "", TheNames(), faults);
        if (!faults.empty()) out[file] = faults;
    }
    return out;
}
}  // namespace

TEST(Translations, NoTextOfTheDataKeepsItsEnglishInAnotherLanguage) {
    auto faults = FaultsByFile();
    for (const auto& file : kPending) {
        auto it = faults.find(file);
        if (it == faults.end()) {
            ADD_FAILURE() << file << " is complete: take it off the pending list";
            continue;
        }
        std::cout << "[pending] " << file << ": " << it->second.size() << " texts untranslated\n";
        faults.erase(it);
    }
    for (const auto& [file, list] : faults)
        for (const auto& f : list) ADD_FAILURE() << file << " " << f;
}

// The check itself: each way an array goes wrong is caught, and a name or a shared word is not.
TEST(Translations, TheCheckCatchesEachFault) {
    Names names;
    names.names = {"Talvek"};
    names.sameWords["Menu"] = {"fr"};
    auto slots = [](const std::string& en, const std::string& rest) {
        json a = json::array({en});
        for (int i = 1; i < 13; ++i) a.push_back(rest + std::to_string(i));
        return a;
    };
    json de = slots("Bag", "x");
    de[5] = "Bag";
    json menu = slots("Menu", "x");
    menu[1] = "Menu";
    json menuDe = menu;
    menuDe[5] = "Menu";
    json level2 = slots("Menu 2", "x");
    level2[1] = "Menu 2";
    json level2De = level2;
    level2De[5] = "menu 2 Talvek Bag";
    level2De[0] = "menu 2 Talvek Bag";
    json empty = slots("Bag", "x");
    empty[3] = "";
    struct Case {
        json slots;
        json owner;
        bool fault;
    } cases[] = {
        {slots("Bag", "x"), {{"endText", "Bag"}}, false},
        {json::array({"Bag", "Sac"}), json::object(), true},
        {de, json::object(), true},
        {empty, json::object(), true},
        {slots("Bag", "x"), {{"endText", "Close"}}, true},
        {json(std::vector<std::string>(13, "Talvek")), json::object(), false},
        {menu, json::object(), false},
        {menuDe, json::object(), true},
        {level2, json::object(), false},
        {level2De, json::object(), true},
        {json(std::vector<std::string>(13, "12")), json::object(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!ArrayFault(c.slots, c.owner, names).empty(), c.fault) << c.slots.dump();

    std::vector<std::string> faults;
    Walk(json::parse(
             R"({"name": "Death", "components": [{"type": "UILanguageHandler", "endText": "You died"}]})"),
         "", names, faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("You died"), std::string::npos);
}

namespace {
std::vector<std::string> SceneNames() {
    std::vector<std::string> out;
    json index = json::parse(std::ifstream(TestGame::RepoPath("data/scenes/index.json")));
    for (const auto& s : index.at("scenes")) {
        std::string file = s.at("file").get<std::string>();
        if (!kPending.count("scenes/" + file)) out.push_back(file.substr(0, file.size() - 5));
    }
    return out;
}

void StoreCode(const std::string& code) {
    SettingsData d = SettingsPackage::Load();
    d.StrLang = code;
    d.lang = code == "ru" ? 1 : 0;
    SettingsPackage::Save(d);
}
}  // namespace

class SceneLabels : public ::testing::TestWithParam<std::string> {};

// What a player of each language sees: every label with a look-up shows that language's own text, and no
// label shows an English text of the interface untranslated.
TEST_P(SceneLabels, ResolveInEveryLanguageWithoutFallingBackToEnglish) {
    const Names& names = TheNames();
    for (const std::string& code : LangSource::arr) {
        if (code == "en") continue;
        TestGame game;
        StoreCode(code);
        Prefs::SetInt(LanguagePicker().LangKey, 1);  // the player's own choice, not the first-run guess
        game.LoadScene(GetParam());
        game.Step(2);
        std::set<std::string> english;
        const int slot = LangSource::SlotOf(code);
        for (UILanguageHandler* h : game.FindAll<UILanguageHandler>()) {
            if (!h->endText.empty() && !names.MayStay(h->endText, code)) english.insert(h->endText);
            if (h->isContainer) continue;
            h->RefreshText();  // what it shows once its object is shown
            if (!h->textFrame) continue;
            EXPECT_FALSE(h->textFrame->text.empty())
                << code << " " << h->name() << ": \"" << h->endText << "\"";
            if (size_t(slot) < h->translates.size()) {
                EXPECT_EQ(h->textFrame->text, h->translates[size_t(slot)]) << code << " " << h->name();
            }
        }
        for (Text* t : game.FindAll<Text>())
            EXPECT_FALSE(english.count(t->text))
                << code << ": \"" << t->text << "\" on " << t->name() << " is English";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLabels, ::testing::ValuesIn(SceneNames()),
                         [](const testing::TestParamInfo<std::string>& scene) { return scene.param; });
