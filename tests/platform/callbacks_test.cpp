// Behaviours that change the world from inside the engine's own callbacks: the engine must finish what it
// was walking and leave every object either fully alive or fully gone.
#include <gtest/gtest.h>

#include <functional>

#include "TestGame.h"
#include "core_fixtures.h"
#include "platform/core/RoutineScheduler.h"

namespace {
// Runs a hook from one lifecycle callback, once.
class Hook : public Behaviour {
public:
    std::function<void(Hook&)> onEnable, onDisable, onDestroy;

    void OnEnable() override { Fire(onEnable); }
    void OnDisable() override { Fire(onDisable); }
    void OnDestroy() override {
        ++destroyCalls;
        Fire(onDestroy);
    }
    static inline int destroyCalls = 0;
    void Ping() {}
    Routine Wait() { co_await WaitForSeconds(0.1f); }

    static void Reflect(Fields<Hook>& f) { f.Method("Ping", &Hook::Ping); }

private:
    void Fire(std::function<void(Hook&)>& hook) {
        if (!hook) return;
        auto once = std::move(hook);
        hook = nullptr;
        once(*this);
    }
};
REGISTER_COMPONENT(Hook);

// Leaves in its OnDestroy what a dying enemy leaves: a new object, itself dying the same way `depth` times.
class Dropper : public Behaviour {
public:
    int depth = 0;
    void Awake() override { Journal::events.push_back(name() + ".Awake"); }
    void OnDestroy() override {
        Journal::events.push_back(name() + ".OnDestroy");
        if (depth <= 0) return;
        GameObject* drop = GameObject::Create("Drop" + std::to_string(depth));
        drop->AddComponent<Dropper>()->depth = depth - 1;
    }
    static void Reflect(Fields<Dropper>& f) { f("depth", &Dropper::depth); }
};
REGISTER_COMPONENT(Dropper);

int Count(const std::string& event) {
    int n = 0;
    for (const auto& e : Journal::events) n += e == event;
    return n;
}
}  // namespace

// OnEnable/OnDisable turning the object back: it ends in the state last asked for, every behaviour balanced.
TEST(Callbacks, SetActiveFromOnEnableOrOnDisableLeavesBehavioursConsistent) {
    struct Case {
        const char* name;
        bool revive;  // OnDisable switches it back on; else OnEnable switches it off again
        std::vector<std::string> nextSwitch;
    } cases[] = {
        {"revived in OnDisable", true, {"J.OnDisable"}},
        {"refused in OnEnable", false, {"J.Awake", "J.OnEnable"}},
    };
    for (const auto& c : cases) {
        Journal::events.clear();
        TestGame game;
        GameObject* go = GameObject::Create("Panel");
        go->SetActive(c.revive);
        auto* hook = go->AddComponent<Hook>();
        go->AddComponent<Journal>()->label = "J";
        game.Step();
        Journal::events.clear();
        if (c.revive)
            hook->onDisable = [](Hook& h) { h.gameObject()->SetActive(true); };
        else
            hook->onEnable = [](Hook& h) { h.gameObject()->SetActive(false); };
        go->SetActive(!c.revive);

        EXPECT_EQ(go->activeInHierarchy(), c.revive) << c.name;
        EXPECT_EQ(Count("J.OnEnable"), Count("J.OnDisable")) << c.name << ": the journal is where it was";
        // The next ordinary switch reaches the journal as for any object.
        Journal::events.clear();
        go->SetActive(!c.revive);
        EXPECT_EQ(Journal::events, c.nextSwitch) << c.name;
    }
}

TEST(Callbacks, ObjectsLeftByOnDestroyDuringASceneChangeAreTornDownToo) {
    Journal::events.clear();
    {
        TestGame game;
        game.LoadSceneText(
            R"({"objects": [{"name": "Enemy", "components": [{"type": "Dropper", "depth": 3}]}]})");  // a
                                                                                                      // drop
                                                                                                      // that
                                                                                                      // drops,
                                                                                                      // three
                                                                                                      // deep
        game.Step();
        game.LoadSceneText(R"({"objects": [{"name": "Next"}]})");
        for (const char* drop : {"Drop3", "Drop2", "Drop1"}) {
            EXPECT_EQ(Count(std::string(drop) + ".Awake"), 1) << drop;
            EXPECT_EQ(Count(std::string(drop) + ".OnDestroy"), 1) << drop;
        }
        EXPECT_EQ(game.Object("Drop1"), nullptr);
        game.Step(3);
    }
    EXPECT_EQ(Count("Enemy.OnDestroy"), 1);
}

// Work a dying behaviour schedules on itself would run after it is freed; it is refused.
TEST(Callbacks, OnDestroyCannotScheduleWorkOnItself) {
    TestGame game;
    GameObject* go = GameObject::Create("Dying");
    auto* hook = go->AddComponent<Hook>();
    game.Step();
    hook->onDestroy = [](Hook& h) {
        h.Invoke("Ping", 0.1f);
        h.InvokeRepeating("Ping", 0.f, 0.1f);
        (void)h.StartCoroutine(h.Wait());
    };
    Destroy(go);
    game.Step();
    EXPECT_EQ(game.engine().invokes().count(), 0u);
    EXPECT_EQ(game.engine().routines().count(), 0u);
    game.Step(12);
}

TEST(Callbacks, OnDestroyOfAComponentDestroyingItsObjectRunsOnce) {
    Journal::events.clear();
    TestGame game;
    GameObject* go = GameObject::Create("Holder");
    auto* hook = go->AddComponent<Hook>();
    go->AddComponent<Journal>()->label = "J";
    Hook::destroyCalls = 0;
    hook->onDestroy = [](Hook& h) {
        DestroyImmediate(h.gameObject());
        DestroyImmediate(&h);
    };
    Ref<GameObject> ref(go);
    Destroy(hook);
    game.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Count("J.OnDestroy"), 1);
    EXPECT_EQ(Hook::destroyCalls, 1);
}

// A surviving object hung under one that is being torn down would be freed with it.
TEST(Callbacks, ParentingUnderAnObjectBeingTornDownIsRefused) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Platform", "components": [{"type": "Hook"}]}]})");
    GameObject* hero = GameObject::Create("Hero");
    DontDestroyOnLoad(hero);
    Ref<GameObject> heroRef(hero);
    game.Find<Hook>()->onDestroy = [hero](Hook& h) { hero->transform()->SetParent(h.transform()); };
    game.LoadSceneText(R"({"objects": [{"name": "Next"}]})");
    game.Step(2);
    ASSERT_TRUE(heroRef);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_NE(game.Object("Hero"), nullptr);
}
