/*
 * Checks how scene and template text becomes live objects, how scenes are loaded and unloaded, and
 * whether a run can be repeated exactly. Most tests feed JSON to a fresh TestGame and then look at
 * the objects, the resolved references or the error message. Template tests turn on one rule: ids
 * inside a template are private, and a scene reaches them through the "ids" table of the instance.
 * The last tests drive input from a script, once to compare two whole runs and once to check the
 * parser itself.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core_fixtures.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/Dump.h"

namespace {
// Returns the message of the DataError, or an empty string if the text loaded. The game is created
// inside, so no case sees objects of the one before. Other exception types are not caught and
// would fail the calling test.
std::string LoadError(const std::string& text) {
    TestGame game;
    try {
        game.LoadSceneText(text, "bad_scene.json");
    } catch (const DataError& e) {
        // Nothing half read may stay behind.
        EXPECT_EQ(game.Object("Good"), nullptr) << text;
        return e.what();
    }
    return "";
}
}  // namespace

TEST(SceneLoading, BadFilesFailWithFileObjectAndField) {
    // A scene text and the fragments its error must contain, in whatever order. Each text has an
    // object "Good", and LoadError checks that it is gone, which shows that a late error undoes
    // the objects already read. The last case refers to id 2, which the template uses privately,
    // and must still be reported as dangling.
    struct Case {
        const char* text;
        std::vector<const char*> mentions;
    } cases[] = {
        {R"({"objects": [{"name": "Good"}, {"name": "Hero", "components": [{"type": "Journal", "sped": 3}]}]})",
         {"bad_scene.json", "object 'Hero'", "component 'Journal'", "field 'sped'", "unknown field"}},
        {R"({"objects": [{"name": "Good"}, {"name": "Hero", "components": [{"type": "Jurnal"}]}]})",
         {"object 'Hero'", "unknown component type", "'Jurnal'"}},
        {R"({"objects": [{"name": "Good"}, {"name": "Hero", "components": [{"type": "Journal", "speed": "fast"}]}]})",
         {"field 'speed'", "expected a number"}},
        {R"({"objects": [{"name": "Good"}, {"name": "P", "children": [{"name": "Kid", "components": [{"type": "Journal", "other": 99}]}]}]})",
         {"object 'P/Kid'", "field 'other'", "dangling reference to id 99"}},
        {R"({"objects": [{"name": "Good"}, {"name": "Box", "template": "templates/test/Nope"}]})",
         {"object 'Box'", "missing template \"templates/test/Nope\""}},
        {R"({"objects": [{"name": "Good"}, {"name": "Hero", "components": [{"type": "Journal", "spawn": "templates/none"}]}]})",
         {"field 'spawn'", "missing template"}},
        {R"({"objects": [{"name": "Good"}, {"name": "A", "id": 1}, {"name": "B", "id": 1}]})",
         {"object 'B'", "id 1 is used twice"}},
        {R"({"objects": [{"name": "Good", "positon": [1, 2]}]})",
         {"object 'Good'", "unknown key \"positon\""}},
        {R"({"objects": [{"name": "Good", "layer": "Nowhere"}]})", {"field 'layer'", "unknown layer"}},
        {R"({"objects": [{"name": "Good"}, )", {"bad_scene.json", "malformed JSON", "line 1"}},
        {R"({"objects": [{"name": "Good"}, {"name": "Box", "ids": {"Lid": 3}}]})",
         {"bad_scene.json", "\"ids\" belongs to template instances"}},
        {R"({"objects": [{"name": "Good"}, {"name": "Box", "template": "templates/test/Crate", "ids": {"Lud": 3}}]})",
         {"object 'Box'", "field 'ids'", "no child \"Lud\""}},
        {R"({"objects": [{"name": "Good", "id": 3}, {"name": "Box", "template": "templates/test/Crate", "ids": {"Lid": 3}}]})",
         {"object 'Box'", "id 3 is used twice"}},
        {R"({"objects": [{"name": "Good"}, {"template": "templates/test/Rig", "position": [1, 2]}]})",
         {"templates/test/Rig", "takes only \"ids\", not \"position\""}},
        {R"({"objects": [{"name": "Good"}, {"template": "templates/test/Rig", "ids": {"Kept/Outer": 4}}]})",
         {"templates/test/Rig", "field 'ids'", "no child \"Kept/Outer\""}},
        {R"({"objects": [{"name": "Good"}, {"template": "templates/test/Rig"}, {"name": "R", "components": [{"type": "Journal", "other": 2}]}]})",
         {"object 'R'", "dangling reference to id 2"}},
    };
    for (const auto& c : cases) {
        std::string message = LoadError(c.text);
        // Stops the whole test at the first text that loads, since there is no message to search.
        // A missing fragment below is merely recorded and the loop goes on.
        ASSERT_FALSE(message.empty()) << "loaded: " << c.text;
        for (const char* m : c.mentions)
            EXPECT_NE(message.find(m), std::string::npos) << message << "\nlacks: " << m;
    }
}

TEST(SceneLoading, FieldsRefsAndTransformsAreRead) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "A", "position": [1, 2, 3], "rotation": 90, "scale": [2, 2], "layer": "Monster", "tag": "Monster",
       "components": [{"type": "Journal", "label": "a", "speed": 4.5, "other": {"ref": 2}, "others": [2, null, 1]}]},
      {"id": 2, "name": "B", "active": false}
    ]})");
    GameObject* a = game.Object("A");
    auto* j = a->GetComponent<Journal>();
    EXPECT_EQ(j->speed, 4.5f);
    // Object 2 comes after A in the text and is inactive, yet the reference resolves, so
    // references cannot be bound while objects are still being read in order.
    EXPECT_EQ(j->other.get(), game.Object("B"));
    // A null entry keeps its place in the list: [2, null, 1] gives three refs, the middle one
    // empty, and the last points back at A itself.
    ASSERT_EQ(j->others.size(), 3u);
    EXPECT_FALSE(j->others[1]);
    EXPECT_EQ(j->others[2].get(), a);
    // The scene gives the layer by name, and the object stores its number.
    EXPECT_EQ(a->layer(), 11);
    EXPECT_EQ(a->transform()->position(), (Vector3{1, 2, 3}));
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), turns to (0, 2) and
    // moves by (1, 2) to (1, 4).
    Vector3 right = a->transform()->TransformPoint({1, 0, 0});
    EXPECT_NEAR(right.x, 1, 1e-5);
    EXPECT_NEAR(right.y, 4, 1e-5) << "rotated 90 degrees and scaled by 2";
    EXPECT_FALSE(game.Object("B")->activeSelf());
}

TEST(Templates, InstancesTakeOverridesAndKeepInnerReferences) {
    TestGame game;
    // An override without "child" goes to the component on the instance's root, while one with
    // "child" goes to the component on that child. Both name the type Journal here, so the child
    // path is what tells them apart.
    game.LoadSceneText(R"({"objects": [
      {"id": 5, "name": "Crate A", "template": "templates/test/Crate", "position": [3, 0],
       "overrides": [{"type": "Journal", "speed": 9}, {"type": "Journal", "child": "Lid", "label": "blue lid"}]}
    ]})");
    GameObject* crate = game.Object("Crate A");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->tag, "Item");
    auto* j = crate->GetComponent<Journal>();
    EXPECT_EQ(j->speed, 9.f);
    EXPECT_EQ(j->other.get(), crate->transform()->Find("Lid")->gameObject())
        << "ids inside a template are its own";
    EXPECT_EQ(game.Field("Crate A/Lid", "Journal", "label"), "blue lid");
    // The Lid sits 0.5 above its crate, so moving the crate to x = 3 puts it at (3, 0.5) in the
    // world.
    EXPECT_EQ(crate->transform()->Find("Lid")->position(), (Vector3{3, 0.5f, 0}));
}

TEST(Templates, AnInstanceGivesIdsOfItsFileToObjectsInsideIt) {
    TestGame game;
    // The two crates come from the same template but give their lids different scene ids, 7 and 2.
    // Reader can thus tell them apart, while id 5 is Crate A's own.
    game.LoadSceneText(R"({"objects": [
      {"id": 5, "name": "Crate A", "template": "templates/test/Crate", "ids": {"Lid": 7}},
      {"name": "Crate B", "template": "templates/test/Crate", "ids": {"Lid": 2}},
      {"name": "Reader", "components": [{"type": "Journal", "other": 7, "others": [2, 5]}]}
    ]})");
    auto* reader = game.Object("Reader")->GetComponent<Journal>();
    GameObject* lidA = game.Object("Crate A")->transform()->Find("Lid")->gameObject();
    GameObject* lidB = game.Object("Crate B")->transform()->Find("Lid")->gameObject();
    EXPECT_EQ(reader->other.get(), lidA);
    ASSERT_EQ(reader->others.size(), 2u);
    EXPECT_EQ(reader->others[0].get(), lidB) << "the scene's id 2 is not the template's own id 2";
    EXPECT_EQ(reader->others[1].get(), game.Object("Crate A"));
    // Crate B's Journal refers to a template id. It must find the lid of its own instance,
    // whatever number the scene has given that lid.
    EXPECT_EQ(game.Object("Crate B")->GetComponent<Journal>()->other.get(), lidB)
        << "inside the template its own ids still hold";
}

TEST(Templates, ATemplateOfSeveralObjectsSpreadsIntoTheSceneRootsInPlace) {
    TestGame game;
    // This entry has no name of its own, as the template brings several root objects. The keys of
    // "ids" are paths from those roots: "Kept/Inner" is a child and "Keeper" a root.
    game.LoadSceneText(R"({"objects": [
      {"name": "First"},
      {"template": "templates/test/Rig", "ids": {"Kept/Inner": 9, "Keeper": 1}},
      {"id": 2, "name": "Last", "components": [{"type": "Journal", "other": 9, "others": [1, 2]}]}
    ]})");
    std::vector<std::string> roots;
    for (GameObject* r : Engine::Current()->activeScene()->GetRootGameObjects()) roots.push_back(r->name);
    // The two template roots take the place of their entry, between First and Last, and are not
    // appended at the end.
    EXPECT_EQ(roots, (std::vector<std::string>{"First", "Keeper", "Kept", "Last"}));
    EXPECT_EQ(game.Object("Keeper")->GetComponent<Journal>()->other.get(), game.Object("Kept"))
        << "the template's ids are its own";
    auto* last = game.Object("Last")->GetComponent<Journal>();
    EXPECT_EQ(last->other.get(), game.Object("Kept/Inner"));
    ASSERT_EQ(last->others.size(), 2u);
    EXPECT_EQ(last->others[0].get(), game.Object("Keeper"));
    EXPECT_EQ(last->others[1].get(), game.Object("Last")) << "the scene's id 2 is not the template's";
}

TEST(Templates, InstantiateWakesTheCopyAndCopiesOfObjectsPointInsideThemselves) {
    Journal::events.clear();
    TestGame game;
    GameObject* parent = GameObject::Create("Parent");
    // The test never steps a frame, so the two Awakes counted below, from the crate and its Lid,
    // must have run inside Instantiate.
    GameObject* made =
        Instantiate(Template{"templates/test/Crate"}, Vector3{1, 1, 0}, {}, parent->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    EXPECT_EQ(Matching(".Awake").size(), 2u);
    // Changed on the live object, so the copy can have this value from nowhere but the object it
    // was made from.
    made->GetComponent<Journal>()->speed = 7;

    GameObject* copy = Instantiate(made, Vector3{5, 0, 0});
    ASSERT_NE(copy, nullptr);
    auto* cj = copy->GetComponent<Journal>();
    EXPECT_EQ(cj->speed, 7.f);
    // The copied reference must follow the copy. Had it been carried over unchanged, it would
    // still point at the Lid of the first crate.
    EXPECT_EQ(cj->other.get(), copy->transform()->Find("Lid")->gameObject());
    EXPECT_EQ(copy->transform()->position().x, 5.f);

    // A name that cannot be used gives a null result and no exception, so callers have to check
    // what they get back.
    EXPECT_EQ(Instantiate(Template{"templates/../../etc/passwd"}), nullptr);
    EXPECT_EQ(Instantiate(Template{"templates/test/Missing"}), nullptr);
    EXPECT_TRUE(game.Logged("Missing"));
}

TEST(SceneManager, AdditiveLoadsAndUnloadsByName) {
    TestGame game;
    game.LoadSceneText(R"({"name": "Level", "objects": [{"name": "Ground"}]})");
    SceneManager::LoadText(R"({"name": "Overlay", "objects": [{"name": "Hud"}]})", "overlay",
                           LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // Adding a scene does not make it the active one; Level keeps that role.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
    // The call only queues the work. The scene goes away during the next frame, and the returned
    // operation stays readable afterwards.
    auto op = SceneManager::UnloadSceneAsync("Overlay");
    EXPECT_FALSE(op->isDone);
    game.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(game.Object("Hud"), nullptr);
    EXPECT_NE(game.Object("Ground"), nullptr);
}

TEST(SceneManager, AsyncLoadReportsProgressThenCompletes) {
    TestGame game;
    auto op = SceneManager::LoadSceneAsync("physics_playground", LoadSceneMode::Additive);
    // Loading moves in stages: 0 when requested, 0.9 after one frame and done after the second.
    // The scene is looked up only once isDone is true.
    EXPECT_EQ(op->progress, 0.f);
    game.Step();
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    game.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(SceneManager::GetSceneByName("physics_playground"), nullptr);
    // A scene number that does not exist is no exception either. The operation still finishes,
    // with its error text filled in, so isDone alone does not mean success.
    auto bad = SceneManager::LoadSceneAsync(99);
    game.Step(2);
    EXPECT_TRUE(bad->isDone);
    EXPECT_NE(bad->error.find("no scene number 99"), std::string::npos);
}

TEST(Determinism, SameSeedAndInputGiveTheSameDump) {
    // Each call builds its own game in the same process, so state left over from the first run
    // would show up as a difference in the second.
    auto run = [] {
        TestGame game;
        game.LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Journal"}]}]})");
        game.engine().System<InputScript>().Add(
            InputScript::Parse("3 Space down\n9 Space up\n5 axis GP X 0.5\n", "s"));
        auto* j = game.Find<Journal>();
        for (int i = 0; i < 30; ++i) {
            game.Step();
            // Sums a random draw, the key state and the axis into one field on each of 30 frames.
            // A difference in any of the three on a single frame therefore stays visible in the
            // final dump.
            j->speed +=
                Random::Range(0.f, 1.f) + (Input::GetKey(KeyCode::Space) ? 1 : 0) + Input::GetAxis("GP X");
        }
        json dump = Dump::Write();
        // These sections and the object ids below are taken out, so the comparison covers the
        // state of the game and not its numbering.
        dump.erase("analytics");
        dump.erase("device");
        for (auto& o : dump["objects"]) o.erase("id");
        return dump.dump();
    };
    EXPECT_EQ(run(), run());
}

TEST(InputScript, UnknownKeysAndMalformedLinesAreNamed) {
    // EXPECT_THROW checks just the type of the exception. The inner catch looks at the text first
    // and then rethrows, as otherwise the outer check would see no exception. The bad key is on
    // the second line, hence "run.txt:2".
    EXPECT_THROW(
        {
            try {
                InputScript::Parse("1 Space down\n2 Spacebar down\n", "run.txt");
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("run.txt:2: unknown key \"Spacebar\""),
                          std::string::npos);
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(InputScript::Parse("x Space down\n", "s"), std::runtime_error);
    EXPECT_THROW(InputScript::Parse("1 Space sideways\n", "s"), std::runtime_error);
    auto events = InputScript::Parse(
        "# comment\n4 JoystickButton19 down # trailing\n2 axis Mouse ScrollWheel -1\n", "s");
    // Three lines give two events, because the comment line is dropped. They come back ordered by
    // frame and not by line: the axis event of frame 2 precedes the key of frame 4. The axis name
    // contains a space, so the value has to be read from the end of the line.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].axis, "Mouse ScrollWheel");
    EXPECT_EQ(events[1].key, KeyCode::JoystickButton19);
}
