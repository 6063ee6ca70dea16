// Hero spells in the spells test levels, driven through the spell keys.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "TestGame.h"
#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "hero/spells/FireUltimate.h"
#include "platform/base/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "ui/UICharButtonHandler.h"
#include "ui/UICooldownBlinks.h"

namespace {
// The hero is read once, after 0.3 seconds of play, so the scene has set its active character by
// then. Tests that go through several cases build a new level for each, so energy, health and
// pinned positions do not carry over.
struct SpellLevel {
    TestGame game;
    Character* hero = nullptr;
    explicit SpellLevel(const std::string& scene) {
        game.LoadScene(scene);
        game.Run(0.3);
        hero = Character::activeCharacter.get();
    }
    Enemy* Enemy_(const std::string& name) const { return game.Object(name)->GetComponent<Enemy>(); }
    // Moves an object and makes its body static, so neither gravity nor a blow can shift it off
    // the distance a test relies on. An object without a body is only moved. The name must exist
    // in the scene, since the object is used at once.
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
    // The key is held for a full second, so a late start would show too. An energy of exactly 19
    // afterwards also means that none was regained on the way.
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
    // The previous pick is set to 1 by hand. Over 200 draws the set must be exactly 0 and 2, so
    // neither 1 nor the last index, 3, may come up.
    four.randomID = 1;
    seen.clear();
    for (int i = 0; i < 200; ++i) seen.insert(four.GetRandomID());
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
}

TEST(MeleeCombo, TwoEnemiesInOneStrikeGiveTenEnergyCappedAtHundred) {
    // From 60 the strike gives 60 - 2 + 10 = 68. From 95 the sum is 103, which the cap cuts to
    // 100. The second start also fixes the order: were the gain added and capped before the 2 is
    // paid, 98 would be left.
    for (int start : {60, 95}) {
        SpellLevel level("spells_test");
        level.Pin("Guard Reactor", 1.2f, 0.95f);
        level.Pin("Target 1", 0.9f, 0.95f);
        level.hero->SetEnergy(start);
        int before = level.Enemy_("Target 1")->CurHealth();
        // The hold must be long enough for one strike to land and too short for a second, because
        // the energy and health checks both count exactly one.
        level.game.Press("J").Run(0.38).Release("J");
        EXPECT_EQ(level.hero->energy(), std::min(100, start - 2 + 10)) << start;
        EXPECT_EQ(level.Enemy_("Target 1")->CurHealth(), before - Enemy::DamageTaken(5, 1));
    }
}

TEST(FireAura, ReachesTwoButNotTwoPointZeroOne) {
    for (float d : {2.0f, 2.01f}) {
        SpellLevel level("spells_test_korvel");
        // The x is a world position, not an offset from the hero, so d is the sideways gap only
        // while he stands at x 0. The height does follow him.
        level.Pin("Guard Reactor", d, 2.f / 3.f + level.hero->transform()->position().y);
        int before = level.Enemy_("Guard Reactor")->CurHealth();
        level.game.Press("I").Step(3).Release("I");
        bool hit = level.Enemy_("Guard Reactor")->CurHealth() < before;
        // The edge belongs to the aura: at 2.0 the health must have dropped within the three
        // frames, at 2.01 it must not.
        EXPECT_EQ(hit, d <= 2.0f) << d;
    }
}

TEST(SpellButtons, CooldownFillIsHalfAtHalfTheTime) {
    TestGame game;
    GameObject* go = GameObject::Create("Fill");
    auto* text = go->AddComponent<Text>();
    text->text = "3";
    auto* image = go->AddComponent<Image>();
    // The object is off while the component is added and its references are set, so it first
    // becomes active with all of them in place.
    go->SetActive(false);
    auto* blinks = go->AddComponent<UICooldownBlinks>();
    blinks->filler = image;
    blinks->cooldownImage = image;
    blinks->cooldownText = text;
    go->SetActive(true);
    // The text "3" gives the length of the cooldown, so 1.5 seconds is half of it and the fill
    // should be 1.5 / 3 = 0.5. The tolerance of 0.02 allows about 0.06 seconds of frame rounding.
    game.Run(1.5);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.02f);
    // Now 3.1 seconds have passed in all, just over the 3, and the fill must be exactly full.
    game.Run(1.6);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.f);
}

namespace {
// The first drawn sprite of that name, as a player would see it: switched on, inside an active object and
// not see-through.
SpriteRenderer* Shown(TestGame& game, const std::string& sprite) {
    for (SpriteRenderer* r : game.FindAll<SpriteRenderer>())
        if (r->sprite == sprite && r->enabled() && r->gameObject()->activeInHierarchy() && r->color.a > 0.1f)
            return r;
    // Null stands for "not on screen", which lets callers use the result directly as a condition.
    return nullptr;
}
}  // namespace

// Every spell draws its effect where it acts, soon after its key: the combos' arcs, the kick, the guards'
// circles, the shots, the ram, the aura, the pike and the flames.
TEST(SpellEffects, EachCastIsSeenWhereItActs) {
    struct Case {
        const char* scene;
        const char* key;
        int energy;
        const char* sprite;
        float within;  // seconds after the key
        float reach;   // distance from the hero's middle
    };
    // Sildra's "I" is listed twice on purpose: with 20 energy the pike must show, with 100 the
    // flame, so the energy held decides the effect.
    const Case cases[] = {
        {"spells_test", "J", 100, "spell_slash", 0.5f, 1.2f},
        {"spells_test", "K", 100, "spell_guard_sildra", 0.2f, 1.5f},
        {"spells_test", "L", 100, "spell_kick", 0.8f, 1.2f},
        {"spells_test", "I", 20, "spell_pike", 0.8f, 3},
        {"spells_test", "I", 100, "spell_flame", 0.9f, 6},
        {"spells_test_korvel", "J", 100, "spell_slash", 0.5f, 1.2f},
        {"spells_test_korvel", "K", 100, "spell_guard_korvel", 0.2f, 1.5f},
        {"spells_test_korvel", "L", 100, "spell_ram", 0.8f, 1.5f},
        {"spells_test_korvel", "I", 100, "spell_aura", 0.3f, 1.5f},
        {"spells_test_talvek", "J", 100, "spell_slash", 0.9f, 1.2f},
        {"spells_test_talvek", "K", 100, "spell_guard_talvek", 0.2f, 1.5f},
        {"spells_test_talvek", "L", 100, "spell_meteor", 0.8f, 3},
        {"spells_test_talvek", "I", 100, "spell_void", 1.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.key + " " + c.sprite);
        SpellLevel level(c.scene);
        level.hero->SetEnergy(c.energy);
        // Without this check a sprite that was already visible would end the search below on its
        // first frame and pass for a cast.
        ASSERT_FALSE(Shown(level.game, c.sprite)) << "nothing shows before the cast";
        level.game.Press(c.key);
        SpriteRenderer* seen = nullptr;
        // The time limit becomes frames at 60 a second, so 0.5 seconds allows 30. The search stops
        // at the first visible frame, so a flying shot is measured close to where it appeared. The
        // key stays down until after the measurement.
        for (int frame = 0; frame < int(c.within * 60) && !seen; ++frame) {
            level.game.Step(1);
            seen = Shown(level.game, c.sprite);
        }
        ASSERT_TRUE(seen);
        Vector3 hero = level.hero->transform()->position();
        Vector3 at = seen->transform()->position();
        // The hero's middle is taken as 0.8 above his position. That position is read after the
        // cast, so a spell that moves him is measured from where he is now.
        EXPECT_LT(std::hypot(at.x - hero.x, at.y - (hero.y + 0.8f)), c.reach);
        level.game.Release(c.key);
    }
}

// A combo's arc shows on the very frame its blow lands, in front of the hero, and is gone before the next.
TEST(SpellEffects, ComboArcLandsWithTheBlow) {
    for (const char* scene : {"spells_test", "spells_test_korvel", "spells_test_talvek"}) {
        SCOPED_TRACE(scene);
        SpellLevel level(scene);
        level.Pin("Target 1", 0.9f, 0.95f);
        Enemy* target = level.Enemy_("Target 1");
        int before = target->CurHealth();
        level.game.Press("J");
        int hitFrame = -1, arcFrame = -1;
        // Each variable keeps only the first frame of its event, and both are checked after the
        // same step, so equal numbers mean the same frame. The search gives up after 60 frames.
        for (int frame = 0; frame < 60 && (hitFrame < 0 || arcFrame < 0); ++frame) {
            level.game.Step(1);
            if (hitFrame < 0 && target->CurHealth() < before) hitFrame = frame;
            if (arcFrame < 0 && Shown(level.game, "spell_slash")) arcFrame = frame;
        }
        // This has to come before the comparison: if neither event happened, both would still be
        // -1 and would count as equal.
        ASSERT_GE(hitFrame, 0);
        EXPECT_EQ(arcFrame, hitFrame);
        SpriteRenderer* arc = Shown(level.game, "spell_slash");
        ASSERT_TRUE(arc);
        EXPECT_GT(arc->transform()->position().x, level.hero->transform()->position().x) << "in front";
        level.game.Release("J").Run(0.3);
        EXPECT_FALSE(Shown(level.game, "spell_slash"));
    }
}
