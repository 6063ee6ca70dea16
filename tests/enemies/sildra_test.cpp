/*
 * Plays the fight against the boss in her own arena and checks her stages, damage, escape and
 * shadow step, while the plain rules behind them are called directly with chosen numbers. The
 * arena tests share one fixture: it loads the scene, Enter() puts the hero on the trigger, and
 * after that boss() gives the boss whose flags are read. Health is brought down through her damage
 * operations, so the stage changes come from her own update in the steps that follow. Waits are
 * counted in steps, 60 to a second.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/BossSildra.h"
#include "enemies/bosses/SildraRoom.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "ui/UIBossHealth.h"

namespace {
// Enter() has to come before boss() and HitTo(), because boss() dereferences the room without a
// check and the tests read her after the walk in.
struct SildraArena {
    TestGame game{"boss_sildra"};
    explicit SildraArena(bool hard = false) {
        game.Step(3);
        // Set before Enter(), so the choice is in place when the hero reaches the trigger.
        if (hard) CharHandler::charHandler->currentDif = CharChoice::Difficult::HARD;
    }
    Character* hero() { return Character::activeCharacter.get(); }
    BossSildra* boss() { return BossRoom::bossRoom->currentBoss.As<BossSildra>().get(); }
    void Enter() {
        Vector3 t = game.Object("Arena Trigger")->transform()->position();
        hero()->transform()->SetPosition({t.x, 0.02f, 0});
        game.Step(3);
    }
    // Health to a share of the maximum through the damage operations, as a fight would.
    void HitTo(int percent) {
        BossSildra* b = boss();
        // Immunity blocks instant damage too, so it is lifted first or the hit would take nothing.
        b->isImmortal = false;
        // Multiplies before dividing, since percent / 100 alone is 0 in integers. With a maximum
        // of 1000 and full health, HitTo(60) deals 1000 - 600 = 400.
        b->TakeInstantDamage(b->CurHealth() - b->MaxHealth() * percent / 100);
    }
};
}  // namespace

TEST(BossSildraStages, ByHealthWithTheSkipToStageThreeAndNoWayBack) {
    // p is health in percent; two and three tell which stages she has already entered. Both limits
    // are strict: exactly 75 is still stage one and exactly 35 still stage two. A stage once
    // entered holds against healing, as 80 with two set gives 2.
    struct Case {
        float p;
        bool two, three;
        int stage;
    } cases[] = {
        {100, false, false, 1}, {75, false, false, 1},    {74.9f, false, false, 2},
        {35, false, false, 2},  {34.9f, false, false, 3}, {10, false, false, 3},  // straight from stage one
        {60, false, true, 3},  // healed back above 35 after the skip: still stage three
        {80, false, true, 3},   {60, true, true, 3},      {80, true, false, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BossSildra::StageFor(c.p, c.two, c.three), c.stage)
            << c.p << " " << c.two << " " << c.three;
}

TEST(BossSildraStages, AHitBelow35StartsStageThreeAndHardHealsKeepIt) {
    SildraArena a(true);
    a.Enter();
    ASSERT_TRUE(a.boss());
    EXPECT_EQ(UIBossHealth::currentBossHealth->bossName->text, "Sildra");
    a.game.Step(2);
    EXPECT_TRUE(a.boss()->isStarted);
    a.HitTo(20);
    a.game.Step(2);
    EXPECT_TRUE(a.boss()->enterStageThree);
    EXPECT_FALSE(a.boss()->enterStageTwo) << "stage two skipped";
    // From 20 % the heal leads to 70 %, inside stage two's range. The wait asks for more than low
    // plus half the maximum, which the test's own heal can't reach, so her own healing has to add
    // the rest.
    int low = a.boss()->CurHealth();
    a.boss()->TakeHeal(a.boss()->MaxHealth() / 2);  // back to 70 %
    ASSERT_TRUE(a.game.RunUntil([&] { return a.boss()->CurHealth() > low + a.boss()->MaxHealth() / 2; }, 400))
        << "HARD heals go on in stage three";
    EXPECT_FALSE(a.boss()->enterStageTwo);
    EXPECT_FALSE(a.boss()->escapeWalk);
}

TEST(BossSildraDamage, ResistanceInSinglePrecisionRoundedToEvenAndImmunity) {
    // Half of 5 is 2.5 and goes to the even 2, half of 1 is 0.5 and goes to 0, and 70 % of 5 is
    // 3.5 and goes to 4.
    struct Case {
        int resistance, hit, removed;
    } cases[] = {{50, 5, 2}, {50, 1, 0}, {30, 5, 4}, {0, 7, 7}};
    for (const Case& c : cases) {
        TestGame game;
        game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Boss", "components": [{"type": "BossSildra",
            "isEnemyBoss": true, "maxHealth": 200, "health": 200, "damageResistance": )" +
                           std::to_string(c.resistance) + "}]}]}");
        game.Step(1);
        BossSildra* b = game.Object("Boss")->GetComponent<BossSildra>();
        b->TakeDamage(c.hit);
        EXPECT_EQ(200 - b->CurHealth(), c.removed) << c.resistance << " " << c.hit;
        // takenDamage grows by half of the hit before rounding: 2.5 / 2 = 1.25, although 2 health
        // was removed.
        EXPECT_FLOAT_EQ(b->takenDamage, BossSildra::HitValue(c.hit, float(c.resistance)) / 2);
        if (c.resistance == 50 && c.hit == 5) {
            EXPECT_FLOAT_EQ(b->takenDamage, 1.25f);
            // An immune hit must leave no trace: health stays at 200 - 2 = 198, and neither the
            // escape delay nor takenDamage moves.
            b->isImmortal = true;
            b->_escapeDelay = 3;
            b->TakeDamagePunch(50);
            b->TakeInstantDamage(50);
            EXPECT_EQ(b->CurHealth(), 198);
            EXPECT_EQ(b->_escapeDelay, 3);
            EXPECT_FLOAT_EQ(b->takenDamage, 1.25f);
        }
    }
}

TEST(BossSildraEscape, TheDrawIsBoundedAndAnEmptyListSkips) {
    Vector2 hero{0, 0};
    int draws = 0;
    auto counted = [&](int n) {
        ++draws;
        return n - 1;
    };
    // All three points are too near, at distances 1, 3 and about 2.2, so the draws run out at
    // kEscapeDraws and the farthest one is taken.
    std::vector<Vector3> near = {{1, 0, 0}, {-3, 0, 0}, {2, 1, 0}};
    std::optional<Vector3> p = BossSildra::PickEscapePoint(near, hero, counted);
    ASSERT_TRUE(p);
    EXPECT_EQ(draws, BossSildra::kEscapeDraws);
    EXPECT_EQ(p->x, -3) << "the farthest, also when it can't be drawn";

    draws = 0;
    std::vector<Vector3> mixed = {{1, 0, 0}, {6, 0, 0}, {9, 0, 0}};
    int next = 0;
    // Index 0 gives x = 1, which is too near, and index 1 gives x = 6, which is accepted. The draw
    // stops there, although 9 lies farther off.
    p = BossSildra::PickEscapePoint(mixed, hero, [&](int n) {
        EXPECT_EQ(n, 2) << "the last point is never drawn";
        ++draws;
        return next++ % n;
    });
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 6);
    EXPECT_EQ(draws, 2);

    // A lone point is returned even though it is just 2 away; an empty list gives no point, so the
    // caller has to test the result.
    EXPECT_EQ(BossSildra::PickEscapePoint({{2, 0, 0}}, hero, [](int n) { return n - 1; })->x, 2);
    EXPECT_FALSE(BossSildra::PickEscapePoint({}, hero, counted));
}

TEST(BossSildraEscape, StageTwoRetreatsImmuneToAnEscapePointAwayFromTheHero) {
    SildraArena a;
    a.Enter();
    ASSERT_TRUE(a.boss());
    a.HitTo(60);
    ASSERT_TRUE(a.game.RunUntil([&] { return a.boss()->enterStageTwo; }, 10));
    EXPECT_FALSE(a.boss()->enterStageThree);
    Vector3 b = a.boss()->transform()->position();
    // One unit from her is close enough to make her flee, and the hero then stays put while she
    // walks.
    a.hero()->transform()->SetPosition({b.x - 1, 0.02f, 0});
    ASSERT_TRUE(a.game.RunUntil([&] { return a.boss()->escapeWalk; }, 100));
    EXPECT_TRUE(a.boss()->isImmortal);
    // Read while she is still walking, so it is the goal of this very escape that her resting
    // place is compared with.
    Vector3 goal = a.boss()->bestPoint;
    ASSERT_TRUE(a.game.RunUntil([&] { return !a.boss()->escapeWalk; }, 400));
    Vector3 at = a.boss()->transform()->position();
    EXPECT_NEAR(at.x, goal.x, 0.2f);
    EXPECT_FALSE(a.boss()->isImmortal);
    Vector3 h = a.hero()->transform()->position();
    EXPECT_GE(std::fabs(goal.x - h.x), 4.f);
}

TEST(BossSildraRoom, AreaBoundsIncludedAndNoRoomMeansNoArea) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Room", "position": [10, 0],
        "components": [{"type": "SildraRoom", "maxOffset": 2}]}]})");
    game.Step(1);
    // The room spans 10 ± 2 in x and 0 ± 2 in y, so this point is a corner. Loading an empty scene
    // afterwards removes the room, and then even its former centre is outside.
    EXPECT_TRUE(SildraRoom::IsInArea({12, -2, 0}));
    EXPECT_FALSE(SildraRoom::IsInArea({12.01f, 0, 0}));
    game.LoadSceneText(R"({"objects": []})");
    game.Step(1);
    EXPECT_FALSE(SildraRoom::IsInArea({10, 0, 0}));
}

TEST(BossSildraStageOne, ShadowStepLandsBesideTheGroundedHeroImmuneThenStrikes) {
    SildraArena a;
    a.Enter();
    ASSERT_TRUE(a.boss());
    a.hero()->transform()->SetPosition({20, 0.02f, 0});
    ASSERT_TRUE(a.game.RunUntil([&] { return a.boss()->shadowWalk; }, 600));
    EXPECT_TRUE(a.boss()->isImmortal);
    int before = a.boss()->CurHealth();
    a.boss()->TakeDamage(30);
    EXPECT_EQ(a.boss()->CurHealth(), before) << "immune while walking";
    ASSERT_TRUE(a.game.RunUntil([&] { return !a.boss()->shadowWalk; }, 400));
    EXPECT_FALSE(a.boss()->isImmortal);
    Vector3 b = a.boss()->transform()->position();
    Vector3 h = a.hero()->transform()->position();
    // She may land on either side of him, hence the absolute distance, 0.55 to 1.25.
    EXPECT_NEAR(std::fabs(b.x - h.x), 0.9f, 0.35f) << b.x << " " << h.x;
    EXPECT_TRUE(a.boss()->IsAnimation("Spell2"));
}
