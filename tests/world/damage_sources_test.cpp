#include <gtest/gtest.h>

#include <functional>

#include "TestGame.h"
#include "enemies/DirectedBullet.h"
#include "enemies/kinds/EnemyGondraFighter.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace {
Character* Hero() { return Character::activeCharacter.get(); }

GameObject* Place(const std::string& path, Vector3 at, float turn = 0) {
    return Instantiate(Template{path}, at, Quaternion::Euler(0, 0, turn));
}

struct Source {
    const char* what;
    const char* path;
    Vector3 offset;    // from the hero
    float turn;        // a shot's up axis: 90 sends it toward the hero
    const char* keys;  // what the hero holds to meet it ("" when it comes to him)
    int loss;
    std::function<void(GameObject* placed, Vector3 hero)> adjust = nullptr;
};

// The Gondra fighter standing by, its dash detector arriving on the hero as in a dash.
void DashOnHero(GameObject* fighter, Vector3 h) {
    fighter->GetComponent<EnemyGondraFighter>()->SetEnabled(false);
    for (Transform* c : fighter->transform()->children())
        if (c->gameObject()->name == "dash detector") {
            c->gameObject()->SetActive(true);
            c->transform()->SetPosition(h + Vector3{0, 0.5f, 0});
        }
}
}  // namespace

// The hero is a body, a feet circle and a kill-zone box; whichever of them meet a source, and however many,
// it hurts him by its own amount, once.
TEST(DamageSources, EachHurtsTheHeroByItsAmountOnceWhicheverOfHisShapesItMeets) {
    const Vector3 ahead{2, 0.3f, 0}, shot{4, 0.3f, 0};
    const Source sources[] = {
        {"thorn bush", "templates/world/ThornBush", ahead, 0, "D", 10},
        {"death rock", "templates/world/DeathRock", ahead, 0, "D", 10},
        {"loose rock", "templates/world/LooseRock", ahead, 0, "D", 10},
        {"burst stone", "templates/world/BurstStone", ahead, 0, "D", 10},
        {"root", "templates/world/Root", ahead, 0, "D", 5},
        {"spikes", "templates/world/Spikes", ahead, 0, "D", 5},
        {"nettles", "templates/world/Nettles", ahead, 0, "D", 5},
        {"bramble", "templates/world/Bramble", ahead, 0, "D", 8},
        {"sticky mud", "templates/world/StickyMud", ahead, 0, "D", 1},
        {"acid puddle", "templates/world/AcidPuddle", ahead, 0, "D", 1},
        {"legacy fire", "templates/test/FireHazard", ahead, 0, "D", 1},
        // The saw hangs 4.1 below its mount; the icicle is thrown up from its launcher through the hero.
        {"saw on a chain", "templates/world/SwingingSaw", {2, 4.6f, 0}, 0, "D", 4},
        {"icicle", "templates/world/IcicleLauncher", {0, 0.3f, 0}, 0, "", 6},
        // Shots meet him low, where his body and feet shapes overlap.
        {"enemy bolt", "templates/enemies/shots/EnemyBolt", shot, 90, "", 7},
        {"enemy bolt at his feet", "templates/enemies/shots/EnemyBolt", {4, 0.05f, 0}, 90, "", 7},
        {"arrow", "templates/enemies/shots/Arrow", shot, 90, "", 5},
        {"turret bolt", "templates/enemies/shots/TurretBolt", shot, 90, "", 6},
        {"directed bolt", "templates/enemies/shots/DirectedBolt", shot, 0, "", 4,
         [](GameObject* bolt, Vector3) {
             bolt->GetComponent<DirectedBullet>()->dir = {-1, 0};
         }},
        {"legacy void", "templates/legacy/Void", {4, 0.9f, 0}, 180, "", 5},
        {"Gondra fighter's dash", "templates/enemies/GondraFighter", {6, 0.02f, 0}, 0, "", 12, DashOnHero},
    };
    for (const Source& s : sources) {
        TestGame game("flat_ground");
        game.Step(3);
        ASSERT_TRUE(Hero()) << s.what;
        const int full = Hero()->health();
        Vector3 h = Hero()->transform()->position();
        GameObject* placed = Place(s.path, h + s.offset, s.turn);
        ASSERT_TRUE(placed) << s.what;
        if (s.adjust) s.adjust(placed, h);
        if (*s.keys) game.Press(s.keys);
        bool hurt = game.RunUntil([&] { return Hero()->health() < full; }, 240);
        ASSERT_TRUE(hurt) << s.what << " never reached the hero";
        game.Step(8);  // the rest of his shapes meet it in the next steps
        EXPECT_EQ(full - Hero()->health(), s.loss) << s.what;
    }
}

// An area that stings on entry stings again after the hero has left it, however his shapes leave and enter.
TEST(DamageSources, WalkingOutOfTheNettlesAndBackInStingsASecondTime) {
    TestGame game("flat_ground");
    game.Step(3);
    const int full = Hero()->health();
    Vector3 at = Hero()->transform()->position() + Vector3{2, 0.3f, 0};
    Place("templates/world/Nettles", at);
    game.Press("D");
    ASSERT_TRUE(game.RunUntil([&] { return Hero()->transform()->position().x > at.x + 2; }, 300));
    game.Release("D").Step(10);
    EXPECT_EQ(full - Hero()->health(), 5) << "one walk through, one sting";
    game.Press("A");
    ASSERT_TRUE(game.RunUntil([&] { return Hero()->transform()->position().x < at.x - 2; }, 300));
    game.Release("A").Step(10);
    EXPECT_EQ(full - Hero()->health(), 10) << "back through: a second sting";
}
