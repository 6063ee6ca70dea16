#include <gtest/gtest.h>

#include <functional>

#include "TestGame.h"
#include "enemies/DirectedBullet.h"
#include "enemies/RocketBullet.h"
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
    std::function<void(Vector3 hero)> place;
    const char* keys;  // what the hero holds to meet it ("" when it comes to him)
    int loss;
};
}  // namespace

// The hero is a body, a feet circle and a kill-zone box; whichever of them meet a source, and however many,
// it hurts him by its own amount, once.
TEST(DamageSources, EachHurtsTheHeroByItsAmountOnceWhicheverOfHisShapesItMeets) {
    const Source sources[] = {
        {"thorn bush",
         [](Vector3 h) {
             Place("templates/world/ThornBush", h + Vector3{2, 0.3f, 0});
         },
         "D", 10},
        {"death rock",
         [](Vector3 h) {
             Place("templates/world/DeathRock", h + Vector3{2, 0.3f, 0});
         },
         "D", 10},
        {"loose rock",
         [](Vector3 h) {
             Place("templates/world/LooseRock", h + Vector3{2, 0.3f, 0});
         },
         "D", 10},
        {"burst stone",
         [](Vector3 h) {
             Place("templates/world/BurstStone", h + Vector3{2, 0.3f, 0});
         },
         "D", 10},
        {"root",
         [](Vector3 h) {
             Place("templates/world/Root", h + Vector3{2, 0.3f, 0});
         },
         "D", 5},
        {"spikes",
         [](Vector3 h) {
             Place("templates/world/Spikes", h + Vector3{2, 0.3f, 0});
         },
         "D", 5},
        {"nettles",
         [](Vector3 h) {
             Place("templates/world/Nettles", h + Vector3{2, 0.3f, 0});
         },
         "D", 5},
        {"bramble",
         [](Vector3 h) {
             Place("templates/world/Bramble", h + Vector3{2, 0.3f, 0});
         },
         "D", 8},
        {"sticky mud",
         [](Vector3 h) {
             Place("templates/world/StickyMud", h + Vector3{2, 0.3f, 0});
         },
         "D", 1},
        {"acid puddle",
         [](Vector3 h) {
             Place("templates/world/AcidPuddle", h + Vector3{2, 0.3f, 0});
         },
         "D", 1},
        {"legacy fire",
         [](Vector3 h) {
             Place("templates/test/FireHazard", h + Vector3{2, 0.3f, 0});
         },
         "D", 1},
        // Shots meet him low, where his body and feet shapes overlap.
        {"enemy bolt",
         [](Vector3 h) {
             Place("templates/enemies/shots/EnemyBolt", h + Vector3{4, 0.3f, 0}, 90);
         },
         "", 7},
        {"enemy bolt at his feet",
         [](Vector3 h) {
             Place("templates/enemies/shots/EnemyBolt", h + Vector3{4, 0.05f, 0}, 90);
         },
         "", 7},
        {"arrow",
         [](Vector3 h) {
             Place("templates/enemies/shots/Arrow", h + Vector3{4, 0.3f, 0}, 90);
         },
         "", 5},
        {"turret bolt",
         [](Vector3 h) {
             Place("templates/enemies/shots/TurretBolt", h + Vector3{4, 0.3f, 0}, 90);
         },
         "", 6},
        {"directed bolt",
         [](Vector3 h) {
             GameObject* bolt = Place("templates/enemies/shots/DirectedBolt", h + Vector3{4, 0.3f, 0});
             bolt->GetComponent<DirectedBullet>()->dir = {-1, 0};
         },
         "", 4},
        {"legacy void",
         [](Vector3 h) {
             Place("templates/legacy/Void", h + Vector3{4, 0.9f, 0}, 180);
         },
         "", 5},
        {"Gondra fighter's dash",
         [](Vector3 h) {
             GameObject* fighter = Place("templates/enemies/GondraFighter", h + Vector3{6, 0.02f, 0});
             fighter->GetComponent<EnemyGondraFighter>()->SetEnabled(false);
             GameObject* detector = nullptr;
             for (Transform* c : fighter->transform()->children())
                 if (c->gameObject()->name == "dash detector") detector = c->gameObject();
             detector->transform()->SetParent(fighter->transform(), true);
             detector->SetActive(true);
             detector->transform()->SetPosition(h + Vector3{0, 0.5f, 0});  // the dash arrives on him
         },
         "", 12},
    };
    for (const Source& s : sources) {
        TestGame game("flat_ground");
        game.Step(3);
        ASSERT_TRUE(Hero()) << s.what;
        const int full = Hero()->health();
        s.place(Hero()->transform()->position());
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
