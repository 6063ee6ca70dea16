/*
 * Walks the JSON of eleven level scenes and of each template they lead to, gathering the component
 * type names found there, then compares that set with the component lists of three source folders.
 * Each scene adds to one shared Census, so a type placed in a single level is enough. The
 * comparison runs both ways: a listed type must be either placed or excused in kNotPlaced, and an
 * excused type must not be placed. Adding a component to those folders therefore means placing it
 * in a level or giving a reason here, and placing an excused one means deleting its entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "TestGame.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/runtime/ComponentList.h"

namespace {
// Every component type a scene file places, with those of the templates it names anywhere (placed
// objects, layout legends, spawned shots, loot, effects), followed to the end.
class Census {
public:
    // Results add up over calls. A template already followed for an earlier scene is not walked
    // again, as its types are in the set by then.
    void Scene(const std::string& name) {
        Walk(SceneLoader::ParseFile(TestGame::RepoPath("data/scenes/" + name + ".json")));
    }
    const std::set<std::string>& types() const { return types_; }

private:
    // Recurses through objects and arrays without knowing the scene format, so a template path is
    // found at any depth and under any key. Numbers, booleans and nulls match no branch and end
    // the descent.
    void Walk(const json& v) {
        if (v.is_object()) {
            // Any string under a "type" key is recorded, whatever the object around it is, so the
            // set can also hold words that name no component. A "type" that is not a string is not
            // recorded, but its value is still walked below.
            if (auto t = v.find("type"); t != v.end() && t->is_string()) types_.insert(t->get<std::string>());
            for (const auto& [key, value] : v.items()) Walk(value);
        } else if (v.is_array()) {
            for (const auto& item : v) Walk(item);
        } else if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            // With a start position of 0, rfind is a plain prefix test. The path is inserted
            // before its document is walked, which ends cycles: if A names B and B names A, the
            // second visit to A fails the insert and stops. A template that fails to load adds no
            // types and is not tried again.
            if (s.rfind("templates/", 0) == 0 && followed_.insert(s).second)
                if (auto doc = Resources::LoadTemplate(s)) Walk(*doc);
        }
    }
    // Both sets only grow: types_ is the answer, while followed_ holds the template paths already
    // tried.
    std::set<std::string> types_, followed_;
};

// What no level places, and why.
const std::map<std::string, const char*> kNotPlaced = {
    {"AlphaToAlpha", "a collectable item with two children adds it at run time"},
    {"FreezingHandler", "the cold object adds it to the hero at run time"},
    {"BigEnergy", "it sets the energy to 5 whatever it was, so it would empty a fuller bar"},
    {"Nextleve", "it loads the next scene at once, past the statistics screen, the bank and the map"},
    {"Canvasof", "an older level shortcut the older menus call; no level's flow does"},
    {"OfChar", "it hides the hero at start; only a cut-scene's hooks bring him back"},
    {"ReturnCheckpoint", "any body restores the level's snapshot, so a player could farm a crate's coins"},
    {"openquest", "its delayed \"OpenDoor\" step exists in no script, so it opens nothing"},
    {"Detroyplatform", "a hook that only an animation event of a cut-scene calls"},
    {"vklheneeosnplat", "it needs a platform with a movement animation of its own, which no level has"},
    {"Interactable", "the base of the older interactables (one is placed); alone it does nothing"},
    {"PermsUnlock", "a marker with no behaviour"},
    {"ParallaxBackground",
     "a screen-space background over a fixed 0-400 range; levels use UIParallaxManager"},
    {"UIOffsetScroller", "interface images draw without a texture offset, so nothing moves"},
    {"BackgroundSwitcher", "it acts only where an object is tagged \"Tutorial\""},
    {"OnEnter", "a development area that only writes to the log"},
    {"OnTrigger", "a development area that only writes to the log"},
    {"CheckMask", "a development check that only writes to the log"},
    {"DebugMark", "a development marker"},
    {"UiParallaxDebug", "a development tool for lining up backgrounds"},
    {"SimpleDialogCallback", "a developer's cheat answer that gives 99999 coins"},
    {"CharacterSlow", "a marker with no behaviour"},
    {"WaypointHandle", "a level editor's marker with no behaviour"},
    {"FinishLevel", "a hook that opens the statistics screen; the levels end at their exits"},
    {"Statisticon", "a cut-scene hook that opens the statistics screen; no level's cut-scene ends there"},
    {"BossRoomUtils", "a boss room's hook to the exit; the arenas lead to their exits themselves"},
    {"ApplicationManager", "a menu hook that quits; the menus quit through their own windows"},
    {"Platformscen", "the older platform moves only where a hook steers it, and no level steers one"},
    {"MoveScript", "a mover of the older actors' shots; the levels move on WalkablePlatform"},
    {"Moneysound", "the older hero's pick-up sounds; the heroes of the levels play their own"},
    {"kostersound", "no level has a bonfire sound line for it to scale"},
};
}  // namespace

// Together the game's levels, from the prologue to the last boss, place every enemy kind and every world
// object, so a player meets each of them.
TEST(LevelCensus, TheLevelsPlaceEveryEnemyKindAndWorldObject) {
    TestGame game;  // the content folders
    Census census;
    for (const char* level : {"prologue", "tutorial", "meadow", "hills", "boss_lomisa", "forest", "caves",
                              "boss_ubrek", "snowfield", "ruins", "boss_sildra"})
        census.Scene(level);
    auto folders = ComponentList::ByFolder();
    std::vector<std::string> missing;
    // The folder goes into the message to show where the type lives: an unplaced, unexcused
    // "OneCoin" under "world" is reported as "world/OneCoin".
    for (const char* folder : {"enemies/kinds", "world", "world/scripts"})
        for (const std::string& type : folders[folder])
            if (!census.types().count(type) && !kNotPlaced.count(type))
                missing.push_back(folder + std::string("/") + type);
    // The names are joined first so that one failure shows all the gaps at once.
    std::string list;
    for (const auto& m : missing) list += " " + m;
    EXPECT_TRUE(missing.empty()) << "placed in no level:" << list;
    // The reverse check keeps the exclusions current. Each entry has its own expectation, so
    // several outdated ones are reported in the same run.
    for (const auto& [type, why] : kNotPlaced)
        EXPECT_FALSE(census.types().count(type))
            << type << " is placed now; its exclusion (" << why << ") goes";
}
