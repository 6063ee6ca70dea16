// Hero spells in the spells test levels, driven through the spell keys.
#include <gtest/gtest.h>

#include <set>

#include "TestGame.h"
#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "hero/spells/FireUltimate.h"
#include "platform/base/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "ui/UICharButtonHandler.h"
#include "ui/UICooldownBlinks.h"

namespace {
struct SpellLevel {
    TestGame game;
    Character* hero = nullptr;
    explicit SpellLevel(const std::string& scene) {
        game.LoadScene(scene);
        game.Run(0.3);
        hero = Character::activeCharacter.get();
    }
    Enemy* Enemy_(const std::string& name) const { return game.Object(name)->GetComponent<Enemy>(); }
    void Pin(const std::string& name, float x, float y) const {
        GameObject* go = game.Object(name);
        go->transform()->SetPosition({x, y, 0});
        if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->SetBodyType(RigidbodyType2D::Static);
    }
};
}  // namespace

TEST(SpellButtons, CostTwentyGreysTheButtonAtNineteenAndCastsAtTwenty) {
    SpellLevel level("spells_test");
    auto* ultimate = level.game.Find<FireUltimate>();
    ASSERT_TRUE(ultimate && ultimate->button && ultimate->charButtonHandler);
    level.hero->SetEnergy(19);
    level.game.Step(2);
    EXPECT_FALSE(ultimate->button->interactable);
    EXPECT_TRUE(ultimate->charButtonHandler->buttonBlock->activeSelf());
    level.game.Press("I").Run(1.0).Release("I").Step(2);
    EXPECT_EQ(level.hero->energy(), 19) << "a greyed spell does not start";
    level.hero->SetEnergy(20);
    level.game.Step(2);
    EXPECT_TRUE(ultimate->button->interactable);
    EXPECT_FALSE(ultimate->charButtonHandler->buttonBlock->activeSelf());
    level.game.Press("I").Run(1.0).Release("I").Step(2);
    EXPECT_EQ(level.hero->energy(), 0) << "20 energy throws the pike and leaves 0";
}

TEST(HeroSounds, VariantPicksNeverLoopAndSkipThePreviousFromThree) {
    Character::SoundData one{"a", "c", {"v0"}};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(one.GetRandomID(), 0);
    Character::SoundData two{"a", "c", {"v0", "v1"}};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(two.GetRandomID());
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    Character::SoundData four{"a", "c", {"v0", "v1", "v2", "v3"}};
    four.randomID = 1;
    seen.clear();
    for (int i = 0; i < 200; ++i) seen.insert(four.GetRandomID());
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
}

TEST(MeleeCombo, TwoEnemiesInOneStrikeGiveTenEnergyCappedAtHundred) {
    for (int start : {60, 95}) {
        SpellLevel level("spells_test");
        level.Pin("Guard Reactor", 1.2f, 0.95f);
        level.Pin("Target 1", 0.9f, 0.95f);
        level.hero->SetEnergy(start);
        int before = level.Enemy_("Target 1")->CurHealth();
        level.game.Press("J").Run(0.38).Release("J");
        EXPECT_EQ(level.hero->energy(), std::min(100, start - 2 + 10)) << start;
        EXPECT_EQ(level.Enemy_("Target 1")->CurHealth(), before - Enemy::DamageTaken(5, 1));
    }
}

TEST(FireAura, ReachesTwoButNotTwoPointZeroOne) {
    for (float d : {2.0f, 2.01f}) {
        SpellLevel level("spells_test_korvel");
        level.Pin("Guard Reactor", d, 2.f / 3.f + level.hero->transform()->position().y);
        int before = level.Enemy_("Guard Reactor")->CurHealth();
        level.game.Press("I").Step(3).Release("I");
        bool hit = level.Enemy_("Guard Reactor")->CurHealth() < before;
        EXPECT_EQ(hit, d <= 2.0f) << d;
    }
}

TEST(SpellButtons, CooldownFillIsHalfAtHalfTheTime) {
    TestGame game;
    GameObject* go = GameObject::Create("Fill");
    auto* text = go->AddComponent<Text>();
    text->text = "3";
    auto* image = go->AddComponent<Image>();
    go->SetActive(false);
    auto* blinks = go->AddComponent<UICooldownBlinks>();
    blinks->filler = image;
    blinks->cooldownImage = image;
    blinks->cooldownText = text;
    go->SetActive(true);
    game.Run(1.5);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.02f);
    game.Run(1.6);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.f);
}
