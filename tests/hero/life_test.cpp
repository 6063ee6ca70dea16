/*
 * Tests the hero's death and what follows it: whether a revive is offered, the death counters, and
 * the return to the checkpoint or to the last safe point. Beside them stand the stored choice of
 * hero and difficulty, the level set-up and the limits of the coin count. The death tests put a
 * DeathLevel hero in the way of a hazard or cut his health directly, then read the hero, the death
 * screen and DeathTrecker. Choice, tracker and level handler are reached through statics, so the
 * tests that load two scenes also check what lives through a load.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DeathLevel.h"
#include "enemies/bosses/BossRoom.h"
#include "hero/CharChoice.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "hero_level.h"
#include "platform/core/GameObject.h"
#include "services/persistence/GameHelper.h"
#include "world/yronotmobof2.h"

namespace {
// Call it before the walk: the hit is taken from this field when the hero meets the crusher.
void SetCrusher(DeathLevel& level, int damage) {
    level.game.Object("Crusher")->GetComponent<yronotmobof2>()->health = damage;
}
}  // namespace

// The crusher on the left of the spawn hits for what the test sets: at most 100 allows the revive on the
// spot.
TEST(HeroDeath, ReviveOfferedUpToAHitOf100) {
    // The two hits sit on either side of the limit, so a comparison that is off by one fails one
    // of them.
    struct Case {
        int hit;
        bool offered;
    } cases[] = {{100, true}, {101, false}};
    for (const auto& c : cases) {
        DeathLevel level;
        SetCrusher(level, c.hit);
        ASSERT_TRUE(level.WalkToDeath("A")) << c.hit;
        EXPECT_EQ(level.hero->health(), 0);
        EXPECT_TRUE(level.screen().isTriggered);
        EXPECT_EQ(level.screen().specialRestart, c.offered) << c.hit;
        EXPECT_TRUE(level.Said("In Dead Area: False"));
        // The button and the message exclude each other: one follows c.offered, the other its
        // opposite.
        EXPECT_EQ(level.game.Object("Interface/Death Screen/Death Panel/Revive")->activeSelf(), c.offered);
        EXPECT_EQ(level.game.Object("Interface/Death Screen/Death Panel/No Revive Message")->activeSelf(),
                  !c.offered);
    }
}

TEST(HeroDeath, NoReviveInsideTheZone) {
    DeathLevel level;
    // The thorns hit for 100, but they sit in a no-revive zone.
    level.hero->transform()->SetPosition({-7, 0.02f, 0});
    level.game.Step(2);
    ASSERT_TRUE(level.WalkToDeath("A"));
    EXPECT_TRUE(level.Said("In Dead Area: True"));
    // A hit of 100 is offered a revive elsewhere, so the refusal here comes from the zone and not
    // from the amount.
    EXPECT_FALSE(level.screen().specialRestart);
    EXPECT_FALSE(level.game.Object("Interface/Death Screen/Death Panel/Video Panel")->activeSelf());
}

TEST(HeroDeath, SetHealthZeroRemembersTheLastBigHit) {
    DeathLevel level;
    level.hero->_health = 300;  // written directly, as a script may
    // 300 - 150 leaves 150, still above the maximum of 100, so this big hit does not kill and the
    // clamp brings the health to 100. A hero at 100 would have died of it.
    level.hero->CutHealth(150, false);
    ASSERT_FALSE(level.hero->isDead);
    EXPECT_EQ(level.hero->health(), 100) << "clamped after the hit";
    // SetHealth brings no hit of its own, so the revive is judged by the stored 150, which is over
    // the limit of 100.
    level.hero->SetHealth(0);
    EXPECT_TRUE(level.hero->isDead);
    EXPECT_FALSE(level.screen().specialRestart) << "the last amount taken is still 150";
}

TEST(HeroDeath, CountersByHeroAndOnlyOncePerLife) {
    struct Case {
        CharChoice::Char hero;
        int all, sildra, talvek, korvel, sildraOwn, talvekOwn;
    } cases[] = {
        {CharChoice::Char::SILDRA, 1, 1, 0, 0, 1, 0},
        {CharChoice::Char::TALVEK, 1, 0, 1, 0, 0, 1},
        {CharChoice::Char::KORVEL, 1, 0, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        DeathLevel level;
        // The same level serves the three cases; the counters must follow characterInfo alone.
        level.hero->characterInfo = c.hero;
        // 40 and 70 together exceed a full health of 100, so the second cut kills. If a dead hero
        // could die again, the two calls after it would raise the counters above 1.
        level.hero->CutHealth(40, false);
        level.hero->CutHealth(70, false);
        level.hero->SetHealth(0);  // a dead hero does not die again
        level.hero->Death();
        EXPECT_EQ(level.Pref("DeathAll_DeathSildra") + level.Pref("DeathAll_DeathTalvek") +
                      level.Pref("DeathAll_DeathKorvel"),
                  c.all);
        EXPECT_EQ(level.Pref("DeathAll_DeathSildra"), c.sildra);
        EXPECT_EQ(level.Pref("DeathAll_DeathTalvek"), c.talvek);
        EXPECT_EQ(level.Pref("DeathAll_DeathKorvel"), c.korvel);
        // The heroes' own counters are separate keys from the DeathAll ones; a death of Korvel
        // must leave both of these at 0.
        EXPECT_EQ(level.Pref("SildraDeath_DeathSildra"), c.sildraOwn);
        EXPECT_EQ(level.Pref("TalvekDeath_DeathTalvek"), c.talvekOwn);
    }
}

// The kill zone at the pit: no revive, the countdown, then the checkpoint with the level as it was there.
TEST(HeroRespawn, RestartAtTheCheckpointWithTheSnapshot) {
    DeathLevel level;
    ASSERT_TRUE(level.WalkToDeath("D"));
    // The whole hit is recorded, not just the health it removed; being over 100, it also rules out
    // the revive.
    EXPECT_EQ(level.hero->lastDamageAmount, 99999);
    EXPECT_FALSE(level.screen().specialRestart);
    EXPECT_EQ(level.hero->energy(), 70) << "the drain took 30 on the way";
    EXPECT_EQ(level.game.Object("Rock"), nullptr) << "the rock broke on the hero";
    // The walk crossed the checkpoint before the pit, so the tracker now holds the place where the
    // restart must put the hero.
    EXPECT_FLOAT_EQ(DeathTrecker::deathTrecker->checkPoint.x, 3.5f);
    EXPECT_FLOAT_EQ(DeathTrecker::deathTrecker->checkPoint.y, 0.f);

    // The restart comes by itself, within 420 frames or seven seconds. The wait stops at the first
    // frame in which he is alive, so the timers below are compared at their starting values.
    ASSERT_TRUE(level.game.RunUntil([&] { return !level.hero->isDead; }, 7 * 60));
    EXPECT_NEAR(level.x(), 3.5f, 1e-4);
    EXPECT_NEAR(level.y(), 0.f, 1e-4);
    EXPECT_EQ(level.hero->health(), 100);
    EXPECT_EQ(level.hero->energy(), 100);
    EXPECT_FLOAT_EQ(level.hero->immortalTime, 3.f);
    EXPECT_FLOAT_EQ(level.hero->ghostDelay, level.hero->ghostTime) << "fades in";
    level.game.Step(2);
    EXPECT_NE(level.game.Object("Rock"), nullptr) << "the snapshot of the checkpoint brings the rock back";
}

// Falling into the pit's kill zone the hero dies in the air; lying on the pit floor he shows his death,
// as one struck down on the ground does, not the fall he died in.
TEST(HeroDeath, AFallIntoTheKillZoneEndsInTheDeathState) {
    DeathLevel level;
    ASSERT_TRUE(level.WalkToDeath("D"));
    // This run has to end before the automatic restart, which would make isDead false again.
    level.game.Run(1.5);  // down to the pit floor and lying there
    ASSERT_TRUE(level.hero->isDead);
    // State and animation are checked apart, since the state could be right while the animator
    // still plays the fall.
    EXPECT_EQ(level.hero->state(), int(Character::CharacterState::Death));
    EXPECT_TRUE(level.hero->animator->IsName("Death")) << "the animation a player sees";
}

TEST(HeroRespawn, SpecialRestartAtTheLastSafePoint) {
    DeathLevel level;
    ASSERT_TRUE(level.WalkToDeath("A"));
    // A copy taken while he is dead, so the restart is compared with the point saved before the
    // hit.
    Vector2 safe = DeathTrecker::deathTrecker->lastPoint;
    EXPECT_LT(safe.x, -3) << "the last grounded point before the crusher";
    float ghostBefore = level.hero->ghostDelay;
    // Unlike the return to the checkpoint, this restart sets immortalTime to 4 instead of 3 and
    // leaves ghostDelay as it was.
    level.hero->SpecialRestart();
    EXPECT_FALSE(level.hero->isDead);
    EXPECT_FLOAT_EQ(level.x(), safe.x);
    EXPECT_EQ(level.hero->health(), 100);
    EXPECT_EQ(level.hero->energy(), 100);
    EXPECT_FLOAT_EQ(level.hero->immortalTime, 4.f);
    EXPECT_FLOAT_EQ(level.hero->ghostDelay, ghostBefore) << "no fade-in";
}

TEST(HeroSafePoint, MovingPlatformInAndOutOfABossFight) {
    for (bool fight : {false, true}) {
        HeroLevel level("moving_platform");
        // Cleared here and at the end of the pass, so that neither case starts with links left by
        // another.
        LevelLinks::Clear();
        // A running arena fight against a boss that stands still.
        BossRoom* room = GameObject::Create("Room")->AddComponent<BossRoom>();
        room->currentBoss = GameObject::Create("Boss")->AddComponent<EnemyBoss>();
        // Room and boss exist in both cases; only this flag tells a running fight from none.
        room->roomInited = fight;
        GameObject* platform = level.game.Object("Platform");
        ASSERT_NE(platform, nullptr);
        // Standing on the moving platform: the hero rides as its child.
        level.Place(-8, -3.23f);
        level.game.Run(0.3);
        ASSERT_EQ(level.hero->transform()->parent(), platform->transform()) << fight;
        // A marker far outside the level: if lastPoint still reads 100 after the run, nothing was
        // saved, and if it is near the hero, a grounded frame replaced it.
        DeathTrecker::SetPosition({100, 100});
        level.game.Run(0.5);
        Vector2 safe = DeathTrecker::deathTrecker->lastPoint;
        if (fight) {
            EXPECT_NEAR(safe.x, level.x(), 0.1f) << "every grounded frame counts in a fight";
        } else {
            EXPECT_EQ(safe.x, 100.f) << "not saved on a moving platform";
        }
        LevelLinks::Clear();
    }
}

TEST(HeroChoice, StoredValuesAndTheFirstCarrierWins) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Choice", "components": [{"type": "CharChoice"}]}]})",
                       "menu_a");
    game.Step(2);
    ASSERT_TRUE(CharChoice::charChoice);
    // One number goes to both setters. As a hero, 1 is SILDRA, 2 is KORVEL, and both 0 and 5 give
    // TALVEK; as a difficulty, 1 is HARD while 0, 2 and 5 give EASY.
    struct Case {
        int id;
        CharChoice::Char hero;
        CharChoice::Difficult dif;
    } cases[] = {{1, CharChoice::Char::SILDRA, CharChoice::Difficult::HARD},
                 {2, CharChoice::Char::KORVEL, CharChoice::Difficult::EASY},
                 {5, CharChoice::Char::TALVEK, CharChoice::Difficult::EASY},
                 {0, CharChoice::Char::TALVEK, CharChoice::Difficult::EASY}};
    for (const auto& c : cases) {
        CharChoice::SetChar(c.id);
        CharChoice::SetDifficult(c.id);
        EXPECT_EQ(CharChoice::charChoice->character, c.hero) << c.id;
        EXPECT_EQ(CharChoice::GetDifficult(), c.dif) << c.id;
    }
    // The loop ended on TALVEK and EASY. KORVEL and HARD differ from both, so finding them after
    // the second load shows that the choice was kept and not set anew.
    CharChoice::SetChar(2);
    CharChoice::SetDifficult(1);
    CharChoice* first = CharChoice::charChoice.get();
    // The menu comes again with its own carrier: that copy removes itself.
    game.LoadSceneText(R"({"objects": [{"name": "Choice", "components": [{"type": "CharChoice"}]}]})",
                       "menu_b");
    game.Step(3);
    EXPECT_EQ(CharChoice::charChoice.get(), first);
    // Counted as well, because the static could still point at the first carrier while a second
    // one lived on.
    EXPECT_EQ(game.FindAll<CharChoice>().size(), 1u);
    EXPECT_EQ(CharChoice::charChoice->character, CharChoice::Char::KORVEL);
    EXPECT_EQ(CharChoice::GetDifficult(), CharChoice::Difficult::HARD);
}

namespace {
// A level with an easy and a hard set; one crate sits in both lists.
std::string SetUpLevel(bool useDefault, const char* diffDefault, bool hero) {
    // The hooks name objects by id: 2 and 4 are the easy set, 3 and 4 the hard one. The crates
    // start inactive, so one found active was switched on by the set-up.
    std::string s = R"({"objects": [
      {"id": 1, "name": "SetUp", "components": [{"type": "CharHandler", "easyHook": [2, 4], "hardHook": [3, 4],
        "startPosition": [5, 1], "useDefault": )" +
                    std::string(useDefault ? "true" : "false") + R"(, "diffDefault": ")" + diffDefault +
                    R"("}]},
      {"id": 2, "name": "Easy Crate", "active": false},
      {"id": 3, "name": "Hard Crate", "active": false},
      {"id": 4, "name": "Shared Crate", "active": false})";
    // He starts at x 0, away from startPosition, so that x 5 later proves the set-up moved him.
    if (hero) s += R"(, {"name": "Hero", "template": "templates/heroes/Talvek", "position": [0, 3]})";
    return s + "]}";
}
}  // namespace

TEST(LevelSetUp, DifficultySetsSpawnAndTracker) {
    // In the second case HARD is chosen against an EASY default that is not in use. In the third
    // the choice of 0 means EASY, so HARD can come only from the level's default.
    struct Case {
        int chosen;
        bool useDefault;
        const char* diffDefault;
        CharChoice::Difficult running;
    } cases[] = {
        {0, false, "EASY", CharChoice::Difficult::EASY},
        {1, false, "EASY", CharChoice::Difficult::HARD},
        {0, true, "HARD", CharChoice::Difficult::HARD},  // the level's own difficulty wins
    };
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(R"({"objects": [{"name": "Choice", "components": [{"type": "CharChoice"}]}]})",
                           "menu");
        // The menu runs first so that a carrier exists to hold the choice, which must then live
        // through the load of the level.
        game.Step(1);
        CharChoice::SetDifficult(c.chosen);
        game.LoadSceneText(SetUpLevel(c.useDefault, c.diffDefault, true), "level");
        game.Step(1);
        bool hard = c.running == CharChoice::Difficult::HARD;
        ASSERT_TRUE(CharHandler::charHandler);
        EXPECT_EQ(CharHandler::charHandler->currentDif, c.running);
        EXPECT_EQ(game.Object("Easy Crate") != nullptr, !hard);
        EXPECT_EQ(game.Object("Hard Crate") != nullptr, hard);
        // Listed in both: destruction of the other set comes first, so it is gone whichever is chosen.
        EXPECT_EQ(game.Object("Shared Crate"), nullptr);
        EXPECT_TRUE(game.Object(hard ? "Hard Crate" : "Easy Crate")->activeSelf());
        EXPECT_FLOAT_EQ(DeathTrecker::deathTrecker->checkPoint.x, 5.f);
        EXPECT_FLOAT_EQ(DeathTrecker::deathTrecker->lastPoint.x, 5.f);
        EXPECT_NEAR(Character::activeCharacter->transform()->position().x, 5.f, 1e-4);

        // Hiding only switches the chosen crate off: it can still be found, and ShowLevel switches
        // it on again.
        CharHandler::HideLevel();
        EXPECT_FALSE(game.Object(hard ? "Hard Crate" : "Easy Crate")->activeSelf());
        CharHandler::ShowLevel();
        EXPECT_TRUE(game.Object(hard ? "Hard Crate" : "Easy Crate")->activeSelf());
    }
}

TEST(LevelSetUp, WithoutAHeroSetsUpTheRest) {
    TestGame game;
    game.LoadSceneText(SetUpLevel(false, "EASY", false), "level");
    game.Step(2);
    // The missing hero is only logged; the tracker must still be there with the start position as
    // its checkpoint.
    EXPECT_TRUE(game.Logged("the level has no hero"));
    ASSERT_TRUE(DeathTrecker::deathTrecker);
    EXPECT_FLOAT_EQ(DeathTrecker::deathTrecker->checkPoint.x, 5.f);
    EXPECT_EQ(CharHandler::charHandler->currentDif, CharChoice::Difficult::EASY) << "no carrier: EASY";
}

TEST(HeroCoins, SaturateInsteadOfWrapping) {
    DeathLevel level;
    level.hero->SetCoins(std::numeric_limits<int>::max() - 5);
    // The true sum is 95 above the largest int, so the count must stop at that limit.
    level.hero->AddCoins(100);
    EXPECT_EQ(level.hero->coins(), std::numeric_limits<int>::max());
    level.hero->SetCoins(10);
    // 10 plus the smallest int fits in an int but is far below zero; the count stops at 0.
    level.hero->AddCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(level.hero->coins(), 0);
}
