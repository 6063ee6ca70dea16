/*
 * Checks finding objects and components by name, path, tag and type, moving objects between
 * parents, and the application's pause and quit messages. The lookups share one tree in which one
 * of two monsters is inactive, so the result counts show which calls skip inactive objects.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core_fixtures.h"

namespace {
class PauseListener : public Behaviour {
public:
    // Static, so that it can still be read after the game and the listener are gone; the test
    // clears it before use.
    static inline std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};
REGISTER_COMPONENT(PauseListener);

const char* kTree = R"({"objects": [
  {"name": "Level", "children": [
    {"name": "Enemies", "children": [
      {"name": "Orvik", "tag": "Monster", "components": [{"type": "Journal", "label": "o1"}]},
      {"name": "Sleeping", "tag": "Monster", "active": false, "components": [{"type": "Journal", "label": "o2"}]}
    ]}
  ]},
  {"name": "Hero", "tag": "Character"}
]})";
}  // namespace

TEST(Lookups, ByNamePathTagAndType) {
    TestGame game;
    game.LoadSceneText(kTree);
    // A bare name searches at any depth, and a path narrows it. The next line shows that a leading
    // slash is accepted for a path from the root.
    EXPECT_EQ(GameObject::Find("Orvik"), GameObject::Find("Level/Enemies/Orvik"));
    EXPECT_NE(GameObject::Find("/Level/Enemies/Orvik"), nullptr);
    EXPECT_EQ(GameObject::Find("Enemies/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Sleeping"), nullptr) << "finding skips inactive objects";
    EXPECT_EQ(GameObject::FindWithTag("Character")->name, "Hero");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Monster").size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Journal>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Journal>(true).size(), 2u);

    GameObject* level = game.Object("Level");
    EXPECT_EQ(level->GetComponentInChildren<Journal>()->label, "o1");
    EXPECT_EQ(level->GetComponentsInChildren<Journal>(true).size(), 2u);
    Journal* orvik = GameObject::Find("Orvik")->GetComponent<Journal>();
    // The search upwards begins at the object itself.
    EXPECT_EQ(orvik->GetComponentInParent<Journal>(), orvik);
    EXPECT_EQ(orvik->transform()->root(), level->transform());
    EXPECT_EQ(orvik->transform()->GetSiblingIndex(), 0);
    orvik->transform()->SetAsLastSibling();
    // The inactive sibling counts too: Enemies has two children, so last means index 1.
    EXPECT_EQ(orvik->transform()->GetSiblingIndex(), 1);
}

TEST(Lookups, ReparentingKeepsTheWorldPlacement) {
    TestGame game;
    GameObject* platform = GameObject::Create("Platform");
    platform->transform()->SetPosition({10, 2, 0});
    platform->transform()->SetLocalScale({2, 2, 1});
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->SetPosition({11, 3, 0});
    hero->transform()->SetParent(platform->transform());
    EXPECT_EQ(hero->transform()->position(), (Vector3{11, 3, 0}));
    // Local position is the world offset divided by the parent's scale: (11 - 10) / 2 = 0.5 and (3
    // - 2) / 2 = 0.5.
    EXPECT_EQ(hero->transform()->localPosition(), (Vector3{0.5f, 0.5f, 0}));
    platform->transform()->Translate({1, 0, 0});
    EXPECT_EQ(hero->transform()->position(), (Vector3{12, 3, 0})) << "children ride their parent";
    hero->transform()->SetParent(nullptr);
    EXPECT_EQ(hero->transform()->position(), (Vector3{12, 3, 0}));
    // The parent's scale of 2 must leave no trace once the hero is back at the root.
    EXPECT_EQ(hero->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST(Lifecycle, ApplicationPauseAndQuitReachBehaviours) {
    PauseListener::heard.clear();
    {
        TestGame game;
        GameObject::Create("L")->AddComponent<PauseListener>();
        game.engine().SendApplicationPause(true);
        game.engine().SendApplicationPause(false);
    }
    // Checked after the block because "quit" is sent when the TestGame is destroyed.
    EXPECT_EQ(PauseListener::heard, (std::vector<std::string>{"pause", "resume", "quit"}));
}
