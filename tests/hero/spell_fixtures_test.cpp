#include <gtest/gtest.h>

#include "TestGame.h"
#include "enemies/TargetedBullet.h"
#include "hero/Character.h"
#include "hero/spells/CharSpell.h"
#include "hero/spells/PikeThrow.h"
#include "platform/core/GameObject.h"

namespace {
// Sildra on flat ground with a plain spell on her kick's key (L) and a pike throw on her ultimate's (I):
// no hero of the game carries either.
struct TrialHero {
    TestGame game{"flat_ground"};
    Character* hero = nullptr;
    CharSpell* plain = nullptr;
    PikeThrow* pike = nullptr;
    TrialHero() {
        hero = game.Find<Character>();
        GameObject* a = GameObject::Create("Spell Plain");
        a->transform()->SetParent(hero->transform(), false);
        plain = a->AddComponent<CharSpell>();
        plain->keyCode = KeyCodeID::Spell03;
        plain->energyUsage = 15;
        GameObject* b = GameObject::Create("Spell Pike");
        b->transform()->SetParent(hero->transform(), false);
        pike = b->AddComponent<PikeThrow>();
        pike->keyCode = KeyCodeID::Spell04;
        pike->energyUsage = 20;
        pike->throwDelay = 0.4f;
        pike->pikePref = Template{"templates/projectiles/Pike"};
        hero->spellList[2] = plain;
        hero->spellList[3] = pike;
        game.Step(3);
    }
    int Pikes() {
        int n = 0;
        for (TargetedBullet* t : game.FindAll<TargetedBullet>())
            if (t->gameObject()->name.find("Pike") != std::string::npos) ++n;
        return n;
    }
};
}  // namespace

// The plain spell takes its cost when its key casts it; below the cost the key does nothing.
TEST(SpellFixtures, APlainSpellRefusesBelowItsCostAndTakesItWhenCast) {
    for (int spare : {-1, 0, 5}) {
        TrialHero t;
        t.hero->SetEnergy(15 + spare);
        t.game.Tap("L").Step(2);
        EXPECT_EQ(t.hero->energy(), spare < 0 ? 15 + spare : spare) << spare;
    }
}

// The pike throw spends its energy only as the pike leaves the hand, and throws nothing below the cost.
TEST(SpellFixtures, APikeThrowRefusesBelowItsCostAndThrowsAtIt) {
    for (int spare : {-1, 0}) {
        TrialHero t;
        t.hero->SetEnergy(20 + spare);
        t.game.Press("I").Step(2);
        EXPECT_EQ(t.hero->energy(), 20 + spare) << "nothing is spent before the throw";
        t.game.Run(0.5);
        EXPECT_EQ(t.Pikes(), spare < 0 ? 0 : 1) << spare;
        EXPECT_EQ(t.hero->energy(), spare < 0 ? 20 + spare : 0) << spare;
        t.game.Release("I");
    }
}
