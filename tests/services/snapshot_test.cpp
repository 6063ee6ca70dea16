/*
 * Saves small levels to XML, changes the scene and loads them back, checking both the file's text
 * and the objects that return. SaveableObjects register with the active GameHelper, whose Save
 * writes the hero's coins and each object's position and template path, and whose Load replaces
 * the registered objects with those in the file. Static hooks supply the hero's values, so the
 * fixtures set and clear them around each test. GameHelper1 is an older keeper with its own file,
 * an energy value and a different answer to missing templates. The last test runs the whole path
 * in a development scene, together with the analytics file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "TestGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/SaveFiles.h"
#include "services/online/GAInstance.h"
#include "services/persistence/GameHelper.h"
#include "services/persistence/GameHelper1.h"
#include "services/persistence/SaveableObject.h"

namespace {

// The level id 7 gives the file name "level7.xml", and "helper": 2 refers to the object with id 2.
// The coordinates are picked for rounding: 0.125 and 1.375 lie exactly halfway between two
// decimals, while 3.004 and 1.2549 do not.
const char* kLevel = R"({"objects": [
  {"id": 1, "name": "GameHelper", "components": [{"type": "GameHelper", "levelID": 7, "helper": 2}]},
  {"id": 2, "name": "HelperPanel"},
  {"name": "Crate A", "template": "templates/snapshot/Crate", "position": [-2.5, 0.125, 0]},
  {"name": "Crate B", "template": "templates/snapshot/Crate", "position": [1.375, -0.5, 0.25]},
  {"name": "Coin A", "template": "templates/snapshot/Coin", "position": [3.004, 1.2549, 0]}
]})";

// A plain copy of name and position, so a list taken before a restore can still be compared after
// its objects are destroyed.
struct Placed {
    std::string name;
    float x, y, z;
};

// The saveable objects alive now, by template, sorted, as a player would see the level.
std::vector<Placed> Saveables(TestGame& game) {
    std::vector<Placed> out;
    for (SaveableObject* s : game.FindAll<SaveableObject>()) {
        Vector3 p = s->transform()->position();
        out.push_back({s->objectName, p.x, p.y, p.z});
    }
    // Sorting makes lists comparable whatever order FindAll returns. z takes no part, so objects
    // that differ only in z have no fixed order between them.
    std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.name, a.x, a.y) < std::tie(b.name, b.x, b.y);
    });
    return out;
}

// Joins the list into one string, so a whole scene can be compared at once and printed when a
// check fails. Positions are compared to the six decimals std::to_string writes.
std::string Describe(const std::vector<Placed>& list) {
    std::string s;
    for (const auto& p : list)
        s += p.name + "@" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + " ";
    return s;
}

// Gives each test a running level with three saveable objects and a hero who has 42 coins. The
// helper pointer is only borrowed from the scene; it is fetched after the first Step and must not
// outlive the level.
class Snapshot : public ::testing::Test {
protected:
    void SetUp() override {
        GameHelper::heroCoins = [] { return std::optional<int>(42); };
        game.LoadSceneText(kLevel).Step();
        helper = GameHelper::activeGameHelper.get();
        ASSERT_NE(helper, nullptr);
    }
    // The coin hook and the write fault are static, so left in place they would change the tests
    // that run later.
    void TearDown() override {
        GameHelper::heroCoins = nullptr;
        SaveFiles::SetWriteFault(nullptr);
    }
    // Parses the file Save wrote. A missing or broken file marks the test as failed but still
    // returns an empty document, so the caller goes on. The parser keeps its own copy of the text,
    // which may therefore be a local here.
    pugi::xml_document SavedDocument() {
        pugi::xml_document doc;
        auto text = SaveFiles::ReadText("level7.xml");
        EXPECT_TRUE(text.has_value());
        if (text) {
            EXPECT_TRUE(doc.load_string(text->c_str()));
        }
        return doc;
    }
    TestGame game;
    GameHelper* helper = nullptr;
};

TEST_F(Snapshot, WritesPlayerFirstThenEveryRegisteredObjectInOrder) {
    ASSERT_EQ(helper->objects.size(), 3u);
    helper->Save();
    auto text = SaveFiles::ReadText("level7.xml");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("<?xml"), std::string::npos) << "no declaration";
    pugi::xml_document doc = SavedDocument();
    pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "root");
    pugi::xml_node player = root.first_child();
    EXPECT_STREQ(player.name(), "player");
    EXPECT_STREQ(player.attribute("coins").value(), "42");
    EXPECT_FALSE(player.first_child()) << "player is empty";

    // The rows follow the level's order. Halves go to the even digit, so 0.125 gives "0.12" and
    // 1.375 gives "1.38"; trailing zeros are dropped, so 3.004 gives "3".
    struct Row {
        const char *x, *y, *z, *path;
    } expect[] = {{"-2.5", "0.12", "0", "templates/snapshot/Crate"},
                  {"1.38", "-0.5", "0.25", "templates/snapshot/Crate"},
                  {"3", "1.25", "0", "templates/snapshot/Coin"}};
    size_t i = 0;
    for (pugi::xml_node instance : root.children("instance")) {
        // Guards the table against a file with too many instances; the count after the loop
        // catches one with too few.
        ASSERT_LT(i, std::size(expect));
        std::vector<std::string> order;
        for (auto a : instance.attributes()) order.emplace_back(a.name());
        EXPECT_EQ(order, (std::vector<std::string>{"x", "y", "z"}));
        EXPECT_STREQ(instance.attribute("x").value(), expect[i].x);
        EXPECT_STREQ(instance.attribute("y").value(), expect[i].y);
        EXPECT_STREQ(instance.attribute("z").value(), expect[i].z);
        EXPECT_STREQ(instance.child_value(), expect[i].path);
        ++i;
    }
    EXPECT_EQ(i, 3u);
}

TEST_F(Snapshot, RestoreBringsBackTakenObjectsAndDropsNewOnes) {
    helper->Save();
    auto saved = Saveables(game);

    // Taking one object and adding another leaves the count at 3, so only the names and positions
    // can show whether the restore worked.
    game.Object("Coin A")->GetComponent<SaveableObject>()->DestroySelf();
    Instantiate(Template{"templates/snapshot/Crate"}, Vector3{9, 9, 0});
    game.Step();
    ASSERT_EQ(helper->objects.size(), 3u) << "one taken, one added";

    helper->Load();
    game.Step(2);
    auto restored = Saveables(game);
    ASSERT_EQ(restored.size(), saved.size()) << Describe(restored);
    // The original 3.004 comes back as 3, which is 0.004 away. 0.125 comes back as 0.12, right at
    // the 0.005 limit, so the extra 1e-6 covers float error.
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(restored[i].name, saved[i].name);
        // Within the file's two decimals.
        EXPECT_NEAR(restored[i].x, saved[i].x, 0.005f + 1e-6f);
        EXPECT_NEAR(restored[i].y, saved[i].y, 0.005f + 1e-6f);
        EXPECT_NEAR(restored[i].z, saved[i].z, 0.005f + 1e-6f);
    }
    EXPECT_EQ(helper->objects.size(), 3u) << "the recreated objects registered again";

    // A second restore, without a save in between and even in the same frame, makes the same set.
    helper->Load();
    helper->Load();
    game.Step(2);
    // Compared with the first restore and not with the saved scene: both restores read the same
    // rounded numbers, so their texts match exactly, which the unrounded originals would not.
    EXPECT_EQ(Describe(Saveables(game)), Describe(restored));
}

TEST_F(Snapshot, EmptyLevelWritesOnlyThePlayerAndNoHeroMeansZeroCoins) {
    for (auto* s : game.FindAll<SaveableObject>()) s->DestroySelf();
    game.Step();
    // An empty optional means there is no hero, and the file must then say 0 coins rather than
    // leave the attribute out.
    GameHelper::heroCoins = [] { return std::optional<int>(); };
    helper->Save();
    pugi::xml_document doc = SavedDocument();
    pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.first_child().name(), "player");
    EXPECT_STREQ(root.first_child().attribute("coins").value(), "0");
    EXPECT_FALSE(root.first_child().next_sibling());
}

TEST_F(Snapshot, FailedWriteIsLoggedAndKeepsTheOldFile) {
    helper->Save();
    auto before = SaveFiles::ReadText("level7.xml");
    // The scene has to differ from the saved one, or a write that went through after all would
    // leave the same text and pass unnoticed.
    game.Object("Coin A")->GetComponent<SaveableObject>()->DestroySelf();
    game.Step();
    // The predicate returns true for whatever path it is given, so no write succeeds until it is
    // taken away again.
    SaveFiles::SetWriteFault([](const std::filesystem::path&) { return true; });
    helper->Save();
    SaveFiles::SetWriteFault(nullptr);
    EXPECT_TRUE(game.Logged("Save File dont writen!"));
    EXPECT_EQ(SaveFiles::ReadText("level7.xml"), before);
}

// Load must accept a file as a whole or not at all. The "empty path" row shows it: its first
// instance is valid, yet nothing is made or removed because the second is not. "1.5x" must be
// refused too, although a lenient parser would stop at the x and return 1.5.
TEST_F(Snapshot, DamagedFilesLeaveTheSceneUntouchedWithOneWarning) {
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"not XML", "<root><instance x=\"1\""},
        {"empty file", ""},
        {"no root", "<level><instance x=\"1\" y=\"1\" z=\"0\">templates/snapshot/Crate</instance></level>"},
        {"missing x", "<root><instance y=\"1\" z=\"0\">templates/snapshot/Crate</instance></root>"},
        {"missing z", "<root><instance x=\"1\" y=\"1\">templates/snapshot/Crate</instance></root>"},
        {"non-numeric y",
         "<root><instance x=\"1\" y=\"abc\" z=\"0\">templates/snapshot/Crate</instance></root>"},
        {"trailing junk",
         "<root><instance x=\"1.5x\" y=\"1\" z=\"0\">templates/snapshot/Crate</instance></root>"},
        {"not finite",
         "<root><instance x=\"nan\" y=\"1\" z=\"0\">templates/snapshot/Crate</instance></root>"},
        // Inside the double range but not the float one: it would restore at infinity.
        {"beyond float",
         "<root><instance x=\"1\" y=\"1e39\" z=\"0\">templates/snapshot/Crate</instance></root>"},
        {"beyond float, negative",
         "<root><instance x=\"-3.5e38\" y=\"1\" z=\"0\">templates/snapshot/Crate</instance></root>"},
        {"empty path",
         "<root><instance x=\"1\" y=\"1\" z=\"0\">templates/snapshot/Crate</instance>"
         "<instance x=\"2\" y=\"1\" z=\"0\"></instance></root>"},
    };
    auto before = Describe(Saveables(game));
    for (const auto& c : cases) {
        ASSERT_TRUE(SaveFiles::WriteText("level7.xml", c.text));
        // The log keeps growing from row to row, so each row counts from its own starting size to
        // check for exactly one new message.
        size_t logged = game.logs().size();
        helper->Load();
        game.Step(2);
        EXPECT_EQ(Describe(Saveables(game)), before) << c.what;
        EXPECT_EQ(game.logs().size(), logged + 1) << c.what;
        EXPECT_EQ(helper->objects.size(), 3u) << c.what;
    }
}

// With neither "level7.xml" nor "level.xml" present, Load logs once and keeps the three objects.
// Once the shared file exists, its single coin replaces all three.
TEST_F(Snapshot, MissingFilesFallBackToTheSharedFileThenGiveUp) {
    size_t logged = game.logs().size();
    helper->Load();
    game.Step();
    EXPECT_TRUE(game.Logged("Level load failed...!"));
    EXPECT_EQ(game.logs().size(), logged + 1);
    EXPECT_EQ(helper->objects.size(), 3u);

    ASSERT_TRUE(SaveFiles::WriteText(
        "level.xml",
        "<root><player coins=\"5\"/><instance x=\"1,5\" y=\"-2\" z=\"0\">templates/snapshot/Coin"
        "</instance></root>"));
    helper->Load();
    game.Step(2);
    auto now = Saveables(game);
    ASSERT_EQ(now.size(), 1u) << Describe(now);
    EXPECT_EQ(now[0].name, "templates/snapshot/Coin");
    EXPECT_FLOAT_EQ(now[0].x, 1.5f) << "older files wrote a decimal comma";
    EXPECT_FLOAT_EQ(now[0].y, -2.f);
}

// An unusable path costs only its own instance, whereas a bad coordinate rejects the whole file.
// Each x is a different number, so the survivors can be told apart: 1 and 6 remain, and sorting
// puts the Coin before the Crate.
TEST_F(Snapshot, OnlyTheGamesOwnTemplatesAreMade) {
    ASSERT_TRUE(SaveFiles::WriteText("level7.xml", R"(<root><player coins="0"/>
      <instance x="1" y="0" z="0">templates/snapshot/Crate</instance>
      <instance x="2" y="0" z="0">templates/snapshot/Nothing</instance>
      <instance x="3" y="0" z="0">templates/../templates/snapshot/Crate</instance>
      <instance x="4" y="0" z="0">/etc/passwd</instance>
      <instance x="5" y="0" z="0">scenes/snapshot_test</instance>
      <instance x="7" y="0" z="0">templates/heroes/Sildra</instance>
      <instance x="6" y="0" z="0">templates/snapshot/Coin</instance></root>)"));
    helper->Load();
    game.Step(2);
    auto now = Saveables(game);
    ASSERT_EQ(now.size(), 2u) << Describe(now);
    EXPECT_EQ(now[0].name, "templates/snapshot/Coin");
    EXPECT_EQ(now[0].x, 6.f);
    EXPECT_EQ(now[1].name, "templates/snapshot/Crate");
    EXPECT_EQ(now[1].x, 1.f);
    EXPECT_TRUE(game.Logged("no saveable template"));
    // A template without a SaveableObject (a hero) is not made at all: nothing would clear it again.
    EXPECT_TRUE(game.FindAll<SaveableObject>().size() == 2u);
    EXPECT_FALSE(game.Object("Sildra"));
}

// Three bad coordinates on two objects give a single warning. Writing them as 0 matters because
// Load refuses a file that holds a "nan", so one stray object would cost the whole level its
// snapshot.
TEST_F(Snapshot, APositionThatIsNotFiniteIsWrittenAsZero) {
    const float inf = std::numeric_limits<float>::infinity();
    game.Object("Crate A")->transform()->SetPosition(Vector3{std::nanf(""), inf, 0});
    game.Object("Crate B")->transform()->SetPosition(Vector3{-inf, 1, 0});
    size_t logged = game.logs().size();
    helper->Save();
    EXPECT_EQ(game.logs().size(), logged + 1) << "one warning for the snapshot";
    auto text = SaveFiles::ReadText("level7.xml").value_or("");
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    pugi::xml_document saved = SavedDocument();
    pugi::xml_node first = saved.document_element().child("instance");
    EXPECT_STREQ(first.attribute("x").value(), "0");
    EXPECT_STREQ(first.attribute("y").value(), "0");
    auto read = GameHelper::Read("level7.xml");
    ASSERT_TRUE(read) << "the level's snapshot stays readable";
    EXPECT_EQ(read->instances.size(), 3u);
}

// 0.125 and 0.375 are exact halves and go to the even digit. -0.005f is stored slightly nearer to
// zero than -0.005, so it rounds to 0, and the result has no minus sign. Large values also lose
// decimals: 1234567.8f is held as 1234567.75 and comes out as "1234568", seven significant digits
// like "12345.68".
TEST(SnapshotNumbers, TwoDecimalsTiesToEvenAndAPoint) {
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        {0.125f, "0.12"},         {0.375f, "0.38"},       {2.5f, "2.5"},  {-3.25f, "-3.25"}, {0, "0"},
        {-0.001f, "0"},           {12.3456f, "12.35"},    {-0.005f, "0"}, {100, "100"},      {1e-7f, "0"},
        {12345.678f, "12345.68"}, {1234567.8f, "1234568"}};
    for (const auto& c : cases) EXPECT_EQ(GameHelper::FormatCoordinate(c.v), c.text) << c.v;
}

// A desktop whose locale writes "12,5" must still write and read "12.5".
TEST(SnapshotNumbers, LocaleWithDecimalCommaChangesNothing) {
    // Systems spell locale names differently and may have only some installed, so the first one
    // that can be set is used.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "es_ES.UTF-8"};
    // The name is copied into a string because later setlocale calls may overwrite the buffer the
    // returned pointer refers to.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    for (const char* n : names)
        if (std::setlocale(LC_ALL, n)) {
            chosen = n;
            break;
        }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    {
        GameHelper::heroCoins = nullptr;
        TestGame game;
        game.LoadSceneText(kLevel).Step();
        GameHelper::activeGameHelper->Save();
        auto text = SaveFiles::ReadText("level7.xml");
        ASSERT_TRUE(text);
        EXPECT_NE(text->find("x=\"-2.5\""), std::string::npos) << *text;
        EXPECT_EQ(text->find("-2,5"), std::string::npos) << *text;
        // With the originals gone, the three objects found later can only have been read from the
        // file under this locale.
        for (auto* s : game.FindAll<SaveableObject>()) s->DestroySelf();
        game.Step();
        GameHelper::activeGameHelper->Load();
        game.Step(2);
        auto now = Saveables(game);
        ASSERT_EQ(now.size(), 3u);
        // The sort puts the Coin first and then the Crates by x, so index 2 is Crate B, whose
        // 1.375 was written as 1.38.
        EXPECT_FLOAT_EQ(now[2].x, 1.38f);
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, previous.c_str());
}

// Both keepers start in the same scene, and the later one, Second, ends up active with its own
// level number and path. First still works on its own panel when closed.
TEST(SnapshotHelper, CloseHidesTheHelperAndTheLastKeeperWins) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "First", "components": [{"type": "GameHelper", "levelID": 1, "helper": 3}]},
      {"id": 2, "name": "Second", "components": [{"type": "GameHelper", "levelID": 2}]},
      {"id": 3, "name": "Panel"}]})");
    game.Step();
    GameHelper* active = GameHelper::activeGameHelper.get();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->levelID, 2);
    EXPECT_EQ(active->path, (game.saveDir() / "level2.xml").string());
    game.Object("First")->GetComponent<GameHelper>()->close();
    EXPECT_FALSE(game.Object("Panel")->activeSelf());
    // After this call and a frame the static handle must read as empty; the raw pointer is not
    // used again.
    active->destroued();
    game.Step();
    EXPECT_FALSE(GameHelper::activeGameHelper);
}

// The switch and the hooks are static and outlive a test, while the hooks refer to a test's local
// variables. Clearing them keeps a later test from calling into variables that no longer exist.
class OlderSnapshot : public ::testing::Test {
protected:
    void TearDown() override {
        GameHelper1::developerSwitch = false;
        GameHelper1::heroCoins = nullptr;
        GameHelper1::heroEnergy = nullptr;
        GameHelper1::setHeroCoins = nullptr;
        GameHelper1::setHeroEnergy = nullptr;
        GameHelper1::hideWallSwitch = nullptr;
    }
};

TEST_F(OlderSnapshot, RestoresOnROnlyBehindTheDeveloperSwitch) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Old", "components": [{"type": "GameHelper1"}]}]})").Step();
    // Starting values that the file does not contain, so a setter that is never called shows up in
    // the checks.
    int coins = -1;
    float energy = -1;
    int hidden = 0;
    GameHelper1::heroCoins = [] { return std::optional<int>(3); };
    GameHelper1::setHeroCoins = [&](int c) { coins = c; };
    GameHelper1::setHeroEnergy = [&](float e) { energy = e; };
    GameHelper1::hideWallSwitch = [&] { ++hidden; };
    ASSERT_TRUE(SaveFiles::WriteText("testsave.xml", R"(<root><player coins="17" energy="55"/>
      <instance x="1" y="0" z="0">templates/snapshot/Coin</instance>
      <instance x="2" y="0" z="0">templates/snapshot/Missing</instance>
      <instance x="3" y="0" z="0">templates/snapshot/Coin</instance></root>)"));

    game.Tap("R").Step(2);
    EXPECT_TRUE(game.FindAll<SaveableObject>().empty()) << "a bare R press restores nothing";

    GameHelper1::developerSwitch = true;
    // The middle instance names a missing template. GameHelper would skip it and go on, but this
    // keeper stops there, so only the coin at x 1 is made and the one at x 3 is not. The player's
    // values are still applied.
    game.Tap("R").Step(2);
    auto made = game.FindAll<SaveableObject>();
    ASSERT_EQ(made.size(), 1u) << "the older keeper stops at the first missing template";
    EXPECT_EQ(made[0]->transform()->position().x, 1.f);
    EXPECT_EQ(coins, 17);
    EXPECT_EQ(energy, 55.f);
    EXPECT_EQ(hidden, 1);
}

// Without hooks both values are written as 0. With a hero present, energy is raised to at least 1,
// so 0 becomes "1", while the 8 coins are written unchanged.
TEST_F(OlderSnapshot, SavesCoinsAndAtLeastOneEnergy) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Old", "components": [{"type": "GameHelper1"}]}]})").Step();
    auto* old = game.Find<GameHelper1>();
    old->Save();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(SaveFiles::ReadText("testsave.xml").value_or("").c_str()));
    EXPECT_STREQ(doc.child("root").child("player").attribute("coins").value(), "0");
    EXPECT_STREQ(doc.child("root").child("player").attribute("energy").value(), "0");

    GameHelper1::heroCoins = [] { return std::optional<int>(8); };
    GameHelper1::heroEnergy = [] { return std::optional<float>(0.f); };
    old->Save();
    ASSERT_TRUE(doc.load_string(SaveFiles::ReadText("testsave.xml").value_or("").c_str()));
    EXPECT_STREQ(doc.child("root").child("player").attribute("coins").value(), "8");
    EXPECT_STREQ(doc.child("root").child("player").attribute("energy").value(), "1");
}

// The development scene: saves at start, restores its objects, and the run's analytics land in the file.
TEST(SnapshotScene, WritesTheLevelFileAndRestoresIt) {
    TestGame game;
    // The analytics file goes into the save folder, which lets the test read it back through
    // SaveFiles by its bare name.
    PlatformServices::Install(std::make_unique<DesktopAnalytics>(game.saveDir() / "analytics.jsonl"));
    game.LoadScene("snapshot_test").Step(2);
    // The message part runs only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(game.logs().empty()) << game.logs().front();
    // The test has not called Save at this point, so the file must come from the scene's own
    // start.
    ASSERT_TRUE(std::filesystem::exists(game.saveDir() / "level900.xml"));
    auto saved = Saveables(game);
    ASSERT_EQ(saved.size(), 4u);

    game.Object("Coin A")->GetComponent<SaveableObject>()->DestroySelf();
    game.Step();
    GameHelper::activeGameHelper->Load();
    game.Step(2);
    EXPECT_EQ(Saveables(game).size(), 4u) << Describe(Saveables(game));

    // This is the only event the test sends itself; the "Time game" line has to come from the game
    // while it runs or is paused.
    GAInstance::SendEvent("Level_900", "Statistics", "LevelStart", 1);
    game.Run(1.0);
    game.engine().SendApplicationPause(true);
    PlatformServices::Install(std::make_unique<RecordingAnalytics>());  // closes the file
    auto lines = SaveFiles::ReadText("analytics.jsonl");
    ASSERT_TRUE(lines);
    EXPECT_NE(lines->find("LevelStart"), std::string::npos) << *lines;
    EXPECT_NE(lines->find("Time game"), std::string::npos) << *lines;
}

}  // namespace
