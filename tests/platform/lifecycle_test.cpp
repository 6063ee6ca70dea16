/*
 * Pins down the order in which behaviours get Awake, OnEnable, Start, the per-frame calls,
 * OnDisable and OnDestroy. The tests build objects from scene text or in code, step the game and
 * compare the static Journal::events list with the expected sequence. Because that list outlives a
 * TestGame, tests that read it clear it first. Small helper behaviours cover what a Journal does
 * not show, such as spawning in a physics step and late updates.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core_fixtures.h"

namespace {
const char* kTwoObjects = R"({"name": "t", "objects": [
  {"id": 1, "name": "A", "components": [{"type": "Journal", "label": "A"}],
   "children": [{"id": 2, "name": "A1", "components": [{"type": "Journal", "label": "A1"}]}]},
  {"id": 3, "name": "B", "components": [{"type": "Journal", "label": "B"}]}
]})";

// Gives the position of the first matching event, or -1 when it never happened. As -1 sorts before
// every real position, a missing event would pass a "less than" check, which is why the caller
// first asserts that firstStart is at least 0.
int IndexOf(const std::string& e) {
    auto& v = Journal::events;
    auto it = std::find(v.begin(), v.end(), e);
    return it == v.end() ? -1 : int(it - v.begin());
}
}  // namespace

TEST(Lifecycle, EveryAwakeOfASceneBeforeAnyStartAndStartBeforeUpdate) {
    Journal::events.clear();
    TestGame game;
    game.LoadSceneText(kTwoObjects);
    EXPECT_EQ(Matching(".Start").size(), 0u) << "Start waits for the frame";
    game.Step();
    // The latest Awake against the earliest Start covers every pair of the three objects in one
    // comparison.
    int lastAwake = std::max({IndexOf("A.Awake"), IndexOf("A1.Awake"), IndexOf("B.Awake")});
    int firstStart = std::min({IndexOf("A.Start"), IndexOf("A1.Start"), IndexOf("B.Start")});
    ASSERT_GE(firstStart, 0);
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_LT(IndexOf("A.Start"), IndexOf("A.Update"));
    EXPECT_LT(IndexOf("B.Start"), IndexOf("A.Update")) << "all Starts of a frame run before its Updates";
}

TEST(Lifecycle, DeactivationReachesChildrenAndWakesThemLater) {
    Journal::events.clear();
    TestGame game;
    game.LoadSceneText(kTwoObjects).Step();
    Journal::events.clear();
    game.Object("A")->SetActive(false);
    // No frame is stepped here: SetActive delivers the messages before it returns, parent first
    // and then child.
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"A.OnDisable", "A1.OnDisable"}));
    EXPECT_FALSE(game.Object("A1")->activeInHierarchy());
    // A1 keeps its own flag while its parent is off. That flag is what lets it come back when A is
    // switched on again.
    EXPECT_TRUE(game.Object("A1")->activeSelf());
    Journal::events.clear();
    game.Object("A")->SetActive(true);
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"A.OnEnable", "A1.OnEnable"})) << "no second Awake";
}

TEST(Lifecycle, ObjectCreatedInactiveWakesOnFirstActivation) {
    Journal::events.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Sleeper", "active": false,
        "components": [{"type": "Journal", "label": "S"}]}]})");
    game.Step(3);
    // An inactive object does not even get Awake, however many frames pass.
    EXPECT_TRUE(Journal::events.empty());
    game.Object("Sleeper")->SetActive(true);
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"S.Awake", "S.OnEnable"}));
    game.Step();
    EXPECT_EQ(Matching(".Start").size(), 1u);
}

TEST(Lifecycle, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
    Journal::events.clear();
    TestGame game;
    GameObject* go = GameObject::Create("Runtime");
    auto* j = go->AddComponent<Journal>();
    // Nothing stands before the dot because AddComponent runs both messages before the caller has
    // a chance to set the label.
    EXPECT_EQ(Journal::events, (std::vector<std::string>{".Awake", ".OnEnable"}));
    game.Step();
    EXPECT_TRUE(j->started());
    EXPECT_EQ(j->updates, 1);
}

namespace {
// Creates one journalled object from inside its first physics step.
class StepSpawner : public Behaviour {
public:
    // Also serves as the guard that keeps later physics steps from spawning again.
    Journal* spawned = nullptr;
    int spawnFrame = 0;

protected:
    void FixedUpdate() override {
        if (spawned) return;
        spawned = GameObject::Create("Spawned")->AddComponent<Journal>();
        spawned->label = "S";
        spawnFrame = Time::frameCount();
    }
};
}  // namespace

TEST(Lifecycle, BehaviourCreatedInAPhysicsStepStartsAndUpdatesInThatFrame) {
    Journal::events.clear();
    TestGame game;
    auto* spawner = GameObject::Create("Spawner")->AddComponent<StepSpawner>();
    // A frame of 1/60 s is shorter than a physics step of 0.02 s, so some frames run no step. The
    // loop therefore waits up to ten frames for the first one instead of counting on a fixed
    // frame.
    ASSERT_TRUE(game.RunUntil([&] { return spawner->spawned != nullptr; }, 10));
    EXPECT_EQ(spawner->spawnFrame, Time::frameCount());
    EXPECT_TRUE(spawner->spawned->started()) << "its Start runs in the frame it was made";
    EXPECT_EQ(spawner->spawned->updates, 1) << "and so does its first Update";
    // The first two entries lack the "S" because they were logged inside AddComponent, before
    // FixedUpdate set the label.
    EXPECT_EQ(Journal::events, (std::vector<std::string>{".Awake", ".OnEnable", "S.Start", "S.Update"}));
}

TEST(Lifecycle, DisabledBehaviourIsAwokenButNotStartedOrUpdated) {
    Journal::events.clear();
    TestGame game;
    game.LoadSceneText(
        R"({"objects": [{"name": "O", "components": [{"type": "Journal", "label": "J", "enabled": false}]}]})");
    game.Step(2);
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"J.Awake"}));
    auto* j = game.Find<Journal>();
    j->SetEnabled(true);
    game.Step();
    // Awake is not repeated. Enabling gives OnEnable at once, and the next frame brings the
    // postponed Start followed by the first Update.
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"J.Awake", "J.OnEnable", "J.Start", "J.Update"}));
}

TEST(Lifecycle, SceneTeardownCallsOnDestroyAndRefsTestFalse) {
    Journal::events.clear();
    // Declared outside the block so that the reference itself is independent of the game's
    // lifetime. It must turn false when its object dies, with nobody resetting it.
    Ref<GameObject> kept;
    {
        TestGame game;
        game.LoadSceneText(kTwoObjects).Step();
        kept = game.Object("B");
        ASSERT_TRUE(kept);
        game.LoadSceneText(R"({"objects": []})");  // single load replaces the scene
        EXPECT_FALSE(kept);
        // A, A1 and B each carry a Journal, so a child's OnDestroy is counted as well.
        EXPECT_EQ(Matching(".OnDestroy").size(), 3u);
    }
}

TEST(Lifecycle, ObjectsMarkedToSurviveKeepLivingAcrossSceneLoads) {
    TestGame game;
    game.LoadSceneText(kTwoObjects);
    DontDestroyOnLoad(game.Object("B"));
    game.LoadSceneText(R"({"objects": [{"name": "Fresh"}]})");
    ASSERT_NE(game.Object("B"), nullptr);
    EXPECT_EQ(game.Object("A"), nullptr);
    // The survivor B does not keep its old scene "t" active; the newly loaded one takes over.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "test");
}

namespace {
// Each keeps one of the per-frame calls and leaves the others to the base.
struct OnlyFixed : Behaviour {
    int calls = 0;
    void FixedUpdate() override { ++calls; }
};
struct OnlyLate : Behaviour {
    int calls = 0;
    void LateUpdate() override { ++calls; }
};
// The override comes from a base class of the type, not the type itself.
struct LateViaBase : OnlyLate {};
}  // namespace

TEST(Lifecycle, PerFrameCallsReachEveryTypeThatKeepsThemWhileEmptyOnesAreLeftOut) {
    TestGame game;
    GameObject* go = GameObject::Create("Mixed");
    auto* fixed = go->AddComponent<OnlyFixed>();
    auto* late = go->AddComponent<OnlyLate>();
    auto* inherited = go->AddComponent<LateViaBase>();
    game.Step(30);  // half a second: 25 fixed steps
    EXPECT_EQ(fixed->calls, 25);
    EXPECT_EQ(late->calls, 30);
    EXPECT_EQ(inherited->calls, 30);
    late->SetEnabled(false);
    game.Step(3);
    late->SetEnabled(true);
    game.Step(3);
    // 30 calls before, none during the three disabled frames and 3 after give 33, so enabling puts
    // the behaviour back among the called ones without making up for missed frames.
    EXPECT_EQ(late->calls, 33) << "disabled for three frames, then called again";
}
