// Hostile and mistyped data files: each is refused with the file, the object and the field, never by an
// exception that escapes, an assertion inside a library or an allocation without bound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "TestGame.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprites.h"

namespace {
// A setting of each value kind, and run-time state beside them.
class Gauge : public Behaviour {
public:
    float level = 1;
    int count = 0;
    // Takes 0 to 255, so the 256 used in the refusal cases is the first value above its range and
    // would wrap to 0 if it were simply cast.
    unsigned char small = 0;
    int ticks = 0;  // run-time state
    Ref<GameObject> target;

    // Ties each JSON key to a member, and the same key is what an error message quotes as the
    // field. A key given through f.State appears in a dump and travels with a copy, but a data
    // file that sets it is refused.
    static void Reflect(Fields<Gauge>& f) {
        f("level", &Gauge::level);
        f("count", &Gauge::count);
        f("small", &Gauge::small);
        f("target", &Gauge::target);
        f.State("ticks", &Gauge::ticks);
    }
};
REGISTER_COMPONENT(Gauge);

// Makes its shot from a fixed template in code, as a shooter does, with no field naming it.
class Launcher : public Behaviour {
public:
    // Names the template by its path without the .json ending. This is the one place a loader can
    // learn of the file, so a scene holding a Launcher can have templates/t.json checked although
    // its own JSON never mentions it.
    static void Reflect(Fields<Launcher>& f) { f.Builds("templates/t"); }
};
REGISTER_COMPONENT(Launcher);

// Builds balanced brackets, so that depth is the only thing wrong with the text: Nested(2) gives
// "[[]]". The depth must not be negative, since the cast to size_t would turn it into a huge
// length.
std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

// Puts a valid object in front of the one under test. LoadError relies on that order to see
// whether an object read before the error is left in the scene. The body follows a comma, so it
// must not be empty or the JSON itself would be malformed.
std::string Probe(const std::string& body) {
    return R"({"objects": [{"name": "Good"}, {"name": "Probe", )" + body + "}]}";
}

// Splices the fields in after the type, so they must not be empty either. WithGauge("\"count\":
// 7") yields an object Probe with one Gauge whose count is 7.
std::string WithGauge(const std::string& fields) {
    return Probe(R"("components": [{"type": "Gauge", )" + fields + "}]");
}

// Returns the message of the refusal, or an empty string if the text was accepted. Only DataError
// is caught, so an exception of another type leaves the helper and fails the calling test, which
// is part of what is being tested.
std::string LoadError(const std::string& text) {
    TestGame game;
    try {
        game.LoadSceneText(text, "hostile.json");
    } catch (const DataError& e) {
        // The game is declared outside the try block, so it is still alive here and its scene can
        // be searched after the failed load.
        EXPECT_EQ(game.Object("Good"), nullptr) << "nothing half read stays behind";
        return e.what();
    }
    return "";
}

// A content folder of the test's own, with the engine's caches cleared on the way in and out.
class Content {
public:
    // The process id keeps test processes running at the same time out of each other's folder.
    // Leftovers of an earlier process that had the same id are removed before anything is written.
    Content() : dir_(std::filesystem::temp_directory_path() / ("data_checks_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        // An ofstream does not create missing folders and reports nothing by itself, so without
        // these a later Write would silently leave no file.
        for (const char* sub : {"scenes", "sprites", "sounds", "animations", "templates"})
            std::filesystem::create_directories(dir_ / sub);
        // Must be read before the next line replaces it, as the destructor has nothing else to
        // restore from.
        saved_ = Paths::ContentDir();
        Paths::SetContentDir(dir_);
        // Comes after the switch of folders, so that whatever is read from now on comes from the
        // new one and not from something cached under the old.
        Clear();
    }
    // Undoes the constructor in an order that matters: the old folder is set again before the
    // caches are cleared, so nothing can be read back from the temporary folder, which is deleted
    // last.
    ~Content() {
        Paths::SetContentDir(saved_);
        Clear();
        std::filesystem::remove_all(dir_);
    }
    // Replaces a file of that name if there is one. The stream is a temporary, so it is flushed
    // and closed at the end of the statement and the next line of a test can already load the
    // file.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(dir_ / file) << text; }
    std::string Path(const std::string& file) const { return (dir_ / file).string(); }

private:
    static void Clear() {
        SceneManager::ReloadIndex();
        Sprites::Clear();
        AudioClip::ClearCache();
        AnimatorController::ClearCache();
    }
    std::filesystem::path dir_, saved_;
};

// The counterpart of LoadError for a scene found by name in the content folder. It makes no game
// of its own, so the callers keep a TestGame alive around it. An empty result means the scene
// loaded.
std::string LoadNowError(const std::string& scene) {
    try {
        SceneManager::LoadNow(scene);
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

// Requires each fragment to occur somewhere in the message, in no particular order. The ASSERT
// leaves only this helper, so a loop calling it goes on to its next case after an accepted input.
void ExpectMentions(const std::string& message, const std::vector<std::string>& mentions,
                    const std::string& what) {
    ASSERT_FALSE(message.empty()) << "accepted: " << what;
    for (const auto& m : mentions)
        EXPECT_NE(message.find(m), std::string::npos) << message << "\nlacks: " << m;
}
}  // namespace

TEST(DataChecks, HostileValuesAreRefusedNamingTheFileObjectAndField) {
    // Common file systems allow 255 bytes for one name, so 400 characters cannot name a file
    // there.
    const std::string longName(400, 'a');
    // Many of the numbers are picked for what a careless conversion would make of them. 1e39 is
    // finite as a double but above the float limit of about 3.4e38. 4294967297 is 2^32 + 1 and
    // would become 1 if cut to 32 bits, and 18446744073709551615 is 2^64 - 1 and would become -1.
    // 3e6 fits a float easily, so its refusal shows that a position has a tighter limit than its
    // type.
    struct Case {
        std::string text;
        std::vector<std::string> mentions;
    } cases[] = {
        // Numbers beyond the double range end the parse, not the game.
        {WithGauge(R"("level": 1e999)"), {"hostile.json", "number overflow", "1e999"}},
        // Beyond the float range: an infinity would reach the physics world.
        {WithGauge(R"("level": 1e39)"),
         {"object 'Probe'", "component 'Gauge'", "field 'level'", "out of range"}},
        {Probe(R"("position": [1e39, 0])"), {"object 'Probe'", "field 'position'", "out of range"}},
        {Probe(R"("position": [3e6, 0])"), {"field 'position'", "out of range"}},
        {Probe(R"("rotation": -1e39)"), {"field 'rotation'", "out of range"}},
        // Whole numbers: a float such as 1e308 must not be converted out of range.
        {WithGauge(R"("count": 1e308)"), {"field 'count'", "out of range"}},
        {WithGauge(R"("count": 4294967297)"), {"field 'count'", "out of range"}},
        {WithGauge(R"("count": 18446744073709551615)"), {"field 'count'", "out of range"}},
        {WithGauge(R"("small": 256)"), {"field 'small'", "out of range"}},
        {WithGauge(R"("count": 2.5)"), {"field 'count'", "expected a whole number"}},
        {WithGauge(R"("target": 10000000000)"), {"field 'target'", "out of range"}},
        {Probe(R"("id": 4294967297)"), {"field 'id'", "out of range"}},
        {Probe(R"("layer": 1e308)"), {"field 'layer'"}},
        // Absurd physics values never reach Box2D.
        {Probe(R"("components": [{"type": "BoxCollider2D", "friction": -1e9}])"),
         {"component 'BoxCollider2D'", "field 'friction'", "out of range"}},
        {Probe(R"("components": [{"type": "BoxCollider2D", "size": [1, 1e30]}])"),
         {"field 'size'", "out of range"}},
        {Probe(R"("components": [{"type": "Rigidbody2D", "gravityScale": 1e30}])"),
         {"field 'gravityScale'", "out of range"}},
        // Nesting: a bound, and no recursive formatting of the whole value.
        {R"({"objects": [)" + Nested(50000) + "]}", {"hostile.json", "nested deeper than"}},
        {WithGauge(R"("level": )" + Nested(100)), {"field 'level'", "expected a number", "[[[...]]]"}},
        // Run-time state is the game's, not the file's.
        {WithGauge(R"("ticks": 3)"), {"component 'Gauge'", "field 'ticks'", "run-time state"}},
        // A sound name no file can have.
        {Probe(R"("components": [{"type": "AudioSource", "clip": ")" + longName + R"("}])"),
         {"component 'AudioSource'", "field 'clip'", "not a sound name"}},
    };
    // The nesting case is over 100000 characters long, so only the first 120 characters of the
    // input go into a failure report.
    for (const auto& c : cases) {
        std::string message = LoadError(c.text);
        ExpectMentions(message, c.mentions, c.text.substr(0, 120));
        // Guards against a message that quotes the offending value whole, which for the nested
        // arrays or the 400-letter name would flood the log.
        EXPECT_LT(message.size(), 600u) << "messages stay short: " << message.substr(0, 200);
    }
}

// Follows one State field through the two ways out of a live object, the dump and the copy. The
// refusal of the same field on loading is among the cases of the test above.
TEST(DataChecks, RunTimeStateIsDumpedAndCopiedButNotLoadable) {
    TestGame game;
    game.LoadSceneText(WithGauge(R"("level": 2, "count": 7)"));
    auto* gauge = game.Find<Gauge>();
    ASSERT_NE(gauge, nullptr);
    // Set from code, since the scene text may not give it. 41 differs from the default of 0, so a
    // dump or copy that dropped the field would show.
    gauge->ticks = 41;
    json doc = SceneLoader::Serialize(*gauge->gameObject());
    EXPECT_EQ(doc["components"][0]["ticks"], 41) << "the dump shows run-time state";
    GameObject* copy = Instantiate(gauge->gameObject());
    ASSERT_NE(copy, nullptr) << "a copy of a live object carries its state";
    EXPECT_EQ(copy->GetComponent<Gauge>()->ticks, 41);
    EXPECT_EQ(copy->GetComponent<Gauge>()->count, 7);
}

// Nothing here draws or plays, so a broken file can come to light only if loading the scene opens
// the files its components name. The later cases go further down the chain: the scene names an
// animation or a template, that file names sprite s, and the message must mention both files.
TEST(DataChecks, DataFilesASceneNamesAreCheckedAtLoadEvenHeadless) {
    TestGame game;
    Content content;
    content.Write("sprites/good.json", R"({"shape": "ellipse", "size": [1, 2], "fill": [1, 0, 0]})");
    content.Write("sounds/good.json", R"({"layers": [{"wave": "sine", "duration": 0.1}]})");
    // The object name Thing is fixed here because the check on the message below looks for it.
    auto sceneWith = [](const std::string& component) {
        return R"({"objects": [{"name": "Thing", "components": [)" + component + "]}]}";
    };
    // A case writes text to file and then loads a scene whose single component refers to it,
    // directly or through another file. The "null" template is valid JSON of the wrong kind, so it
    // gets past the parser and has to be refused by a check of its own.
    struct Case {
        const char* file;
        std::string text;
        std::string component;
        std::vector<std::string> mentions;
    } cases[] = {
        {"sprites/s.json",
         R"({"shape": "ellipse", "fil": [1, 0, 0]})",
         R"({"type": "SpriteRenderer", "sprite": "s"})",
         {"field 'sprite'", "sprites/s.json", "field 'fil'", "unknown field"}},
        {"sprites/s.json",
         R"({"shape": "elipse"})",
         R"({"type": "SpriteRenderer", "sprite": "s"})",
         {"sprites/s.json", "field 'shape'", "unknown shape \"elipse\""}},
        {"sprites/s.json",
         R"({"fill": [1, 0]})",
         R"({"type": "SpriteRenderer", "sprite": "s"})",
         {"sprites/s.json", "field 'fill'", "3-4 numbers"}},
        {"sprites/s.json",
         R"({"size": [1, 1e39]})",
         R"({"type": "SpriteRenderer", "sprite": "s"})",
         {"sprites/s.json", "field 'size'", "out of range"}},
        {"sounds/z.json",
         R"({"layers": [{"wave": "sine", "start": 1e6, "duration": 0.1}]})",
         R"({"type": "AudioSource", "clip": "z"})",
         {"component 'AudioSource'", "field 'clip'", "sounds/z.json", "layer 0", "field 'start'",
          "out of range"}},
        {"sounds/z.json",
         R"({"layers": [{"wave": "sine", "duraton": 0.1}]})",
         R"({"type": "AudioSource", "clip": "z"})",
         {"sounds/z.json", "field 'duraton'", "unknown field"}},
        {"sounds/z.json",
         R"({"layers": [{"wave": "sine", "duration": 1e999}]})",
         R"({"type": "AudioSource", "clip": "z"})",
         {"sounds/z.json"}},
        {"animations/a.json",
         R"({"states": [{"name": "Idle", "lenght": 1}]})",
         R"({"type": "Animator", "controller": "a"})",
         {"field 'controller'", "animations/a.json", "state \"Idle\"", "field 'lenght'", "unknown field"}},
        {"animations/a.json",
         R"({"states": [{"name": "Idle", "frames": [{"time": 0, "sprite": "s"}]}]})",
         R"({"type": "Animator", "controller": "a"})",
         {"animations/a.json", "sprites/s.json", "field 'fill'"}},
        {"templates/t.json",
         R"({"name": "T", "components": [{"type": "SpriteRenderer", "sprite": "s"}]})",
         R"({"type": "Journal", "spawn": "templates/t"})",
         {"field 'spawn'", "templates/t.json", "sprites/s.json"}},
        {"templates/t.json",
         R"({"name": "T", "components": [{"type": "SpriteRenderer", "sprite": "s"}]})",
         R"({"type": "Launcher"})",
         {"component 'Launcher'", "templates/t.json", "sprites/s.json"}},
        {"templates/t.json", "null", R"({"type": "Launcher"})", {"templates/t.json", "got null"}},
    };
    for (const auto& c : cases) {
        // The fill has two numbers where three or four are needed. It is written before the case's
        // own file, so a sprite case replaces it, while an animation or template case finds the
        // broken one at the end of its chain.
        content.Write("sprites/s.json", R"({"fill": [1, 0]})");  // broken unless the case rewrites it
        content.Write(c.file, c.text);
        content.Write("scenes/t.json", sceneWith(c.component));
        // The cases reuse the same few file names with new contents. Without clearing, a case
        // could be answered from what an earlier one left in a cache and never read the file just
        // written.
        Sprites::Clear();
        AudioClip::ClearCache();
        AnimatorController::ClearCache();
        Resources::ClearCache();
        SceneManager::ReloadIndex();
        std::string message = LoadNowError("t");
        ExpectMentions(message, c.mentions, c.text);
        EXPECT_NE(message.find(content.Path("scenes/t.json") + ": object 'Thing'"), std::string::npos)
            << "the scene as found under the content folder: " << message;
    }
    // Sound files load; a missing sprite is a warning naming the folder actually searched.
    std::vector<std::string> warnings;
    // The sink holds a reference to the local list, so it has to be removed before the list goes
    // out of scope. The line arrives as a view and is copied into a string, because it is read
    // only after the load.
    int sink = Log::AddSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    content.Write("scenes/t.json", R"({"objects": [
        {"name": "Thing", "components": [{"type": "SpriteRenderer", "sprite": "good"},
                                         {"type": "AudioSource", "clip": "good"}]},
        {"name": "Other", "components": [{"type": "SpriteRenderer", "sprite": "nowhere"}]}]})");
    // A sprite file that is absent does not stop the load, unlike one that is present but
    // malformed: the result is empty and only a warning is left.
    EXPECT_EQ(LoadNowError("t"), "");
    Log::RemoveSink(sink);
    // Both the sprite name and the folder must stand in the same warning. Finding them in two
    // separate lines would not count.
    bool named = false;
    for (const auto& w : warnings)
        named |=
            w.find("nowhere") != std::string::npos && w.find(content.Path("sprites")) != std::string::npos;
    EXPECT_TRUE(named) << "the warning names " << content.Path("sprites");
}

// A scene may be asked for by a name or by a number written as text, which is a position in the
// index counted from 0. A name that is not listed is also looked for as a file of its own, so the
// message for "nowhere" has to give both places. The number of twenty nines is above 2^64 - 1, so
// it must be reported without being converted blindly.
TEST(DataChecks, SceneNamesAndTheIndexAreReportedWhereTheGameLooked) {
    TestGame game;
    Content content;
    content.Write("scenes/index.json", R"({"scenes": [{"name": "First", "file": "first.json"}]})");
    content.Write("scenes/first.json",
                  R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "levl": 1}]}]})");
    // The order of the cases counts. An index written by one case stays for those after it, so the
    // cases that rely on the first index, marked by nullptr, come before those that replace it.
    struct Case {
        const char* index;  // nullptr: the one above
        const char* scene;
        std::vector<std::string> mentions;
    } cases[] = {
        {nullptr, "index", {"\"index\" is the scene list", content.Path("scenes/index.json"), "not a scene"}},
        {nullptr,
         "nowhere",
         {"no scene named \"nowhere\"", content.Path("scenes/index.json"),
          content.Path("scenes/nowhere.json")}},
        {nullptr, "7", {"no scene number 7", content.Path("scenes/index.json")}},
        {nullptr, "99999999999999999999", {"no scene number"}},
        {nullptr, "0", {content.Path("scenes/first.json") + ": object 'A'", "field 'levl'"}},
        {R"({"scenes": [{"name": "First", "file": 5}]})",
         "0",
         {content.Path("scenes/index.json"), "scene entry 0", "field 'file'", "expected a text"}},
        {R"({"scenes": [{"name": "First", "file": "first.json", "fiel": "x"}]})",
         "0",
         {"unknown key \"fiel\""}},
    };
    for (const auto& c : cases) {
        if (c.index) content.Write("scenes/index.json", c.index);
        SceneManager::ReloadIndex();
        ExpectMentions(LoadNowError(c.scene), c.mentions, c.scene);
    }
}

// Calls the generator directly, without a scene or a file, so the name passed in serves only as a
// label. In the second case start plus duration is 30.05, and the message must blame the sum
// rather than either field. The last case has no list of layers, yet its misspelt key is still
// reported.
TEST(DataChecks, SoundDescriptionsAndNamesAreBounded) {
    struct Case {
        const char* description;
        const char* mention;
    } cases[] = {
        {R"({"layers": [{"wave": "sine", "start": 1e6, "duration": 0.1}]})", "field 'start'"},
        {R"({"layers": [{"wave": "sine", "start": 29.95, "duration": 0.1}]})", "start + duration"},
        {R"({"layers": [{"wave": "sine", "duration": 0.1, "frequency": 1e39}]})", "field 'frequency'"},
        {R"({"layers": [{"wave": "sine", "duration": 0.1}], "volume": 2})", "field 'volume'"},
        {R"({"layers": [{"wave": "sin", "duration": 0.1}]})", "unknown wave"},
        {R"({"wave": "sine", "duration": 0.1, "atack": 0.1})", "field 'atack'"},
    };
    for (const auto& c : cases) {
        try {
            AudioClip::Generate(json::parse(c.description), "sounds/x.json");
            // Reached only if nothing was thrown, so a description that is accepted by mistake
            // fails the test instead of passing unnoticed.
            ADD_FAILURE() << "generated: " << c.description;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
    TestGame game;
    // Asked for directly, an impossible name gives null and no exception. The same kind of name in
    // a scene file is a DataError, as the hostile values above show.
    EXPECT_EQ(AudioClip::Load(std::string(5000, 'n')), nullptr) << "a name longer than a file name may be";
    // Half a second giving 11025 samples fixes the rate at 22050 samples a second.
    EXPECT_EQ(AudioClip::Generate(json::parse(R"({"layers": [{"wave": "sine", "duration": 0.5}]})"), "x")
                  .sampleCount(),
              11025);
}

// Box2D checks its input with assertions that can end the whole process, so getting through the
// steps is itself most of the test. The bad values are set from code, where the range checks made
// on loading do not apply.
TEST(DataChecks, ThePhysicsBridgeNeverHandsBox2DNonFinitePoints) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Floor", "components": [{"type": "BoxCollider2D", "size": [10, 1]}]},
      {"name": "Crate", "position": [0, 2], "children": [{"name": "Lid"}],
       "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}]})");
    game.Step(3);
    Transform* crate = game.Object("Crate")->transform();
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    // Scaled to infinity, then re-parented (which rebuilds the fixtures), then moved to no place at all.
    crate->SetLocalScale({inf, 1, 1});
    game.Step(2);
    crate->SetParent(game.Object("Floor")->transform(), true);
    game.Step(2);
    crate->SetParent(nullptr, true);
    crate->SetLocalScale({1, 1, 1});
    crate->SetPosition({nan, 0, 0});
    game.Step(2);
    // Back at a finite place, so the last steps show that the crate can be simulated again and the
    // final velocity means something.
    crate->SetPosition({0, 2, 0});
    // Assigned straight to the member, so it takes effect only when the fixture is built again,
    // which the change of scale on the next line brings about.
    game.Object("Floor")->GetComponent<BoxCollider2D>()->friction = -1e9f;
    game.Object("Floor")->transform()->SetLocalScale({1, 2, 1});  // rebuilt with the absurd friction
    game.Step(30);
    Vector2 v = game.Object("Crate")->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << "the simulation stays finite";
}
