/*
 * Tests when destroyed objects and components really go, and what a Ref to them says before and
 * after. Destroy only files a request, which is carried out at the end of a frame, so the tests
 * call it, look at the Ref, step the game and look again. Static lists in the fixtures outlive
 * both objects and tests, and are therefore cleared or refilled before use.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core_fixtures.h"

namespace {
// Destroys every other registered object while iterating the registry, as a sweeping attack would.
class Sweeper : public Behaviour {
public:
    static inline std::vector<Ref<GameObject>> registry;
    void Update() override {
        // Destroy leaves the list itself alone, so looping over it is fine. An entry whose object
        // has gone tests false and is skipped before get() is used.
        for (auto& r : registry)
            if (r && r.get() != gameObject()) Destroy(r.get());
    }
};
REGISTER_COMPONENT(Sweeper);
}  // namespace

TEST(Destroy, TakesEffectAtTheEndOfTheFrame) {
    TestGame game;
    Journal::events.clear();
    GameObject* go = GameObject::Create("Doomed");
    go->AddComponent<Journal>()->label = "D";
    Ref<GameObject> ref(go);
    Destroy(go);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    game.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Journal::events.back(), "D.OnDestroy");
}

TEST(Destroy, DelayedDestroyUsesGameTimeAndTheEarliestRequestWins) {
    TestGame game;
    GameObject* go = GameObject::Create("Doomed");
    Ref<GameObject> ref(go);
    Destroy(go, 1.0f);
    // The shorter delay comes second, so a rule of keeping the first or adding up would fail. Half
    // a second is 30 frames of 1/60 s.
    Destroy(go, 0.5f);
    game.Step(29);  // 29/60 s < 0.5 s
    EXPECT_TRUE(ref);
    game.Step(1);
    EXPECT_FALSE(ref);
}

TEST(Destroy, DestroyingAParentTakesItsChildrenAndRegistriesSkipThem) {
    TestGame game;
    Sweeper::registry.clear();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    Ref<GameObject> childRef(child);
    Sweeper::registry = {Ref<GameObject>(parent), childRef};
    GameObject* sweeper = GameObject::Create("Sweeper");
    sweeper->AddComponent<Sweeper>();
    // The first frame removes parent and child, and the other two run over Refs that are already
    // empty.
    game.Step(3);  // keeps sweeping over gone entries without touching them
    EXPECT_FALSE(childRef);
    EXPECT_EQ(game.Object("Parent"), nullptr);
    EXPECT_NE(game.Object("Sweeper"), nullptr);
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
    TestGame game;
    GameObject* go = GameObject::Create("Holder");
    auto* j = go->AddComponent<Journal>();
    Ref<Journal> ref(j);
    Destroy(j);
    game.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Journal>(), nullptr);
    EXPECT_NE(game.Object("Holder"), nullptr);
}

TEST(Destroy, RefsUpcastAndDowncast) {
    TestGame game;
    GameObject* go = GameObject::Create("Holder");
    Ref<Behaviour> base(go->AddComponent<Journal>());
    Ref<Journal> back = base.As<Journal>();
    EXPECT_TRUE(back);
    // The component is a Journal, so a cast to an unrelated type gives an empty Ref.
    EXPECT_FALSE(base.As<Sweeper>());
    Destroy(go);
    game.Step();
    EXPECT_FALSE(base);
    EXPECT_FALSE(back);
}

namespace {
// Notes, as it goes, whether its Ref to another object's component still holds.
class Watcher : public Behaviour {
public:
    Ref<Journal> watched;
    // Static, because the watcher itself is gone when the test reads the result.
    static inline std::vector<bool> heldAtDestroy;

protected:
    void OnDestroy() override { heldAtDestroy.push_back(bool(watched)); }
};
}  // namespace

TEST(Destroy, RefsToAComponentTestFalseOnceItsObjectIsGone) {
    Watcher::heldAtDestroy.clear();
    TestGame game;
    GameObject* go = GameObject::Create("Holder");
    Ref<Journal> journal(go->AddComponent<Journal>());
    Ref<Transform> transform(go->transform());
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    watcher->watched = journal;
    game.Step();
    Destroy(go);
    // Requested after the holder, and the expected false depends on that order of teardown.
    Destroy(watcher->gameObject());
    EXPECT_TRUE(journal) << "until the end of the frame";
    game.Step();
    EXPECT_EQ(Watcher::heldAtDestroy, (std::vector<bool>{false}))
        << "torn down first, the holder's component is gone for what is torn down after it";
    EXPECT_FALSE(journal);
    EXPECT_FALSE(transform);
    EXPECT_EQ(journal.get(), nullptr);
}
