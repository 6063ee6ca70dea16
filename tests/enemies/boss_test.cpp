/*
 * Drives boss fights through a running game and checks the room, the boss and the health panel
 * together. The arena tests walk the hero into a trigger, which starts the fight and creates the
 * boss, then end it by respawn or by death and look at what is left behind. The selector tests
 * load small scenes written as JSON and check which conditions hold and which stages fire over
 * time. The damage tests set the boss's stored percentage by hand, hit it, and compare the
 * percentage, the hero's loss and the boss's loss.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "enemies/bosses/AIBossFight.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/BossUbrek.h"
#include "enemies/bosses/EnemyBoss.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "hero/DeathTrecker.h"
#include "platform/core/GameObject.h"
#include "ui/UIBossHealth.h"
#include "world/DoorSystem.h"

namespace {
// Loads the arena scene and gives short access to its actors. The accessors return raw pointers,
// so ask for the boss again after a respawn or a death instead of keeping an old one.
struct UbrekArena {
    TestGame game{"boss_ubrek"};
    explicit UbrekArena(bool hard = false) {
        game.Step(3);
        // Set after the scene has run a few steps but before Enter, because the boss is created on
        // entry and its template follows the difficulty: 260 health by default, 400 on hard.
        if (hard) CharHandler::charHandler->currentDif = CharChoice::Difficult::HARD;
    }
    Character* hero() { return Character::activeCharacter.get(); }
    BossRoom* room() { return BossRoom::bossRoom.get(); }
    BossUbrek* boss() { return room()->currentBoss.As<BossUbrek>().get(); }
    void Enter() {
        // Only x comes from the trigger; the hero is put just above the floor, and the steps that
        // follow let the touch be noticed.
        Vector3 t = game.Object("Arena Trigger")->transform()->position();
        hero()->transform()->SetPosition({t.x, 0.02f, 0});
        game.Step(3);
    }
};
}  // namespace

TEST(BossArena, EntryShowsTheBossPanelAndARespawnResetsTheArena) {
    UbrekArena a;
    ASSERT_TRUE(a.room());
    EXPECT_FALSE(BossRoom::IsInited());
    a.Enter();
    ASSERT_TRUE(BossRoom::IsInited());
    ASSERT_TRUE(a.boss());
    EXPECT_TRUE(a.game.Object("Arena Gate")->activeSelf());
    EXPECT_TRUE(UIBossHealth::inited);
    EXPECT_EQ(UIBossHealth::currentBossHealth->bossPortreit->sprite, "ubrek_face");
    EXPECT_EQ(UIBossHealth::currentBossHealth->bossName->text, "Ubrek");
    EXPECT_EQ(UIBossHealth::currentBossHealth->bossHealth->text, "260/260");
    // A second touch changes nothing.
    BossUbrek* first = a.boss();
    // Calls the entry directly instead of walking in again. The same pointer afterwards shows that
    // no second boss replaced the first.
    a.room()->EnterBossRoom();
    EXPECT_EQ(a.boss(), first);

    a.hero()->Restart();
    a.game.Step(2);
    EXPECT_FALSE(BossRoom::IsInited());
    EXPECT_FALSE(a.boss());
    EXPECT_FALSE(a.game.Object("Arena Gate")->activeSelf());
    EXPECT_FALSE(UIBossHealth::inited);
    EXPECT_FALSE(a.game.Find<DoorSystem>()->isOpen) << "a respawn is no win";
    a.Enter();
    ASSERT_TRUE(a.boss());
    // The first boss was never wounded here, so the full 260 shows that entry works again after
    // the reset, with the boss at its starting health.
    EXPECT_EQ(a.boss()->CurHealth(), 260) << "a fresh boss";
}

TEST(BossArena, AWonFightMovesTheCheckpointAndOpensTheExitOnce) {
    UbrekArena a(true);
    a.Enter();
    ASSERT_TRUE(a.boss());
    EXPECT_EQ(a.boss()->MaxHealth(), 400) << "hard template";
    EXPECT_EQ(a.boss()->Stage(), 1);
    // 250 of 400 leaves at most about 150, enough to move the boss to stage 2 without killing it.
    // The steps after it let the stage and the portrait follow.
    a.boss()->TakeInstantDamage(250);
    a.game.Step(2);
    EXPECT_EQ(a.boss()->Stage(), 2);
    EXPECT_EQ(UIBossHealth::currentBossHealth->bossPortreit->sprite, "ubrek_face_angry");
    a.boss()->TakeInstantDamage(1000);
    EXPECT_TRUE(a.boss()->isDead);
    EXPECT_TRUE(BossRoom::IsInited()) << "the fight ends when the body is removed";
    // Death and the end of the fight are separate moments, so the test waits, with a limit, for
    // the room to close before it reads the checkpoint and the door.
    ASSERT_TRUE(a.game.RunUntil([] { return !BossRoom::IsInited(); }, 200));
    Vector3 h = a.hero()->transform()->position();
    // The hero has not moved since entering, so the checkpoint is compared with where it stands
    // now, within half a unit.
    EXPECT_NEAR(DeathTrecker::deathTrecker->checkPoint.x, h.x, 0.5f);
    EXPECT_TRUE(a.game.Find<DoorSystem>()->isOpen);
    EXPECT_FALSE(UIBossHealth::inited);
}

TEST(BossArena, WonWithoutADeathTrackerStillEnds) {
    TestGame game;
    // The scene holds only a hero and a room, with no trigger, gate or door, which is why the
    // fight is started by calling EnterBossRoom below.
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Hero", "template": "templates/heroes/Sildra"},
      {"id": 2, "name": "Room", "components": [{"type": "BossRoom",
        "currentEasyBossPreff": "templates/enemies/bosses/UbrekEasy",
        "currentHardBossPreff": "templates/enemies/bosses/UbrekHard"}]}]})");
    game.Step(2);
    // Cleared after the scene has settled and before the fight starts, so both the entry and the
    // win run without a tracker.
    DeathTrecker::deathTrecker = nullptr;
    BossRoom::bossRoom->EnterBossRoom();
    ASSERT_TRUE(BossRoom::bossRoom->currentBoss);
    // Far more than the 260 or 400 health seen in the arena, so one hit kills whichever template
    // was chosen.
    BossRoom::bossRoom->currentBoss->TakeInstantDamage(10000);
    EXPECT_TRUE(game.RunUntil([] { return !BossRoom::IsInited(); }, 200));
}

TEST(BossSelector, ConditionsByHealthDistanceAndStage) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Hero", "template": "templates/heroes/Sildra", "position": [0, 0.02]},
      {"id": 2, "name": "Boss", "position": [3, 0], "components": [{"type": "EnemyBoss", "maxHealth": 100, "health": 100}]},
      {"id": 3, "name": "Fight", "components": [{"type": "AIBossFight", "currentStageID": 2}]}]})");
    game.Step(2);
    Enemy* boss = game.Object("Boss")->GetComponent<Enemy>();
    GameObject* fight = game.Object("Fight");
    // One condition and the answer it must give. Self health is compared strictly: Less 50 fails
    // at 50 and holds at 49. Character health holds for both Less 100 and More 100 with the same
    // hero, which two strict comparisons could not do. For a stage only Equal and NotEqual count:
    // the current stage is 2, yet Less 5 and More 0 are both false.
    struct Case {
        AIConditionType type;
        AIConditionSubtype sub;
        int value;
        int bossHealth;
        bool holds;
    } cases[] = {
        {AIConditionType::SelfHealth, AIConditionSubtype::Less, 50, 50, false},
        {AIConditionType::SelfHealth, AIConditionSubtype::Less, 50, 49, true},
        {AIConditionType::SelfHealth, AIConditionSubtype::More, 50, 51, true},
        {AIConditionType::CharacterHealth, AIConditionSubtype::Less, 100, 100, true},
        {AIConditionType::CharacterHealth, AIConditionSubtype::More, 100, 100, true},
        {AIConditionType::Stage, AIConditionSubtype::Equal, 2, 100, true},
        {AIConditionType::Stage, AIConditionSubtype::NotEqual, 2, 100, false},
        {AIConditionType::Stage, AIConditionSubtype::Less, 5, 100, false},
        {AIConditionType::Stage, AIConditionSubtype::More, 0, 100, false},
        {AIConditionType::Distance, AIConditionSubtype::Less, 4, 100, true},
        {AIConditionType::Distance, AIConditionSubtype::More, 5, 100, false},
        {AIConditionType::Distance, AIConditionSubtype::More, 2, 100, true},
        {AIConditionType::Null, AIConditionSubtype::Equal, 0, 100, false},
    };
    for (const Case& c : cases) {
        // Set for every row so that no row depends on the health left by the one before.
        boss->SetHealth(c.bossHealth);
        AICondition cond;
        cond.typeAI = c.type;
        cond.subtypeAI = c.sub;
        cond.valueAI = c.value;
        // Stage conditions read the object that carries AIBossFight; the other rows point at the
        // boss.
        cond.targetAI = c.type == AIConditionType::Stage ? fight : boss->gameObject();
        cond.ownerAI = boss->gameObject();
        // Target and owner are both the boss in a distance row, so this flag is what brings in the
        // hero. The hero is at x 0 and the boss at x 3, so about 3 is less than 4, more than 2 and
        // not more than 5.
        cond.isTargetCharacter = c.type == AIConditionType::Distance;
        EXPECT_EQ(cond.CheckCondition(), c.holds) << int(c.type) << " " << int(c.sub) << " " << c.value;
    }
}

TEST(BossSelector, FirstReadyOrdinaryStageSideStagesAndActionTime) {
    TestGame game;
    // In the conditions targetAI is an object id, so 2 means the boss, and More 0 holds as long as
    // it has health. The stages are addressed below by their place in the list: 0 empty, 1 a, 2 b,
    // 3 side.
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Hero", "template": "templates/heroes/Sildra", "position": [0, 0.02]},
      {"id": 2, "name": "Boss", "components": [{"type": "EnemyBoss", "maxHealth": 100, "health": 100}]},
      {"id": 3, "name": "Fight", "components": [{"type": "AIBossFight", "stages": [
        {"title": "empty", "cooldown": 0},
        {"title": "a", "cooldown": 0, "actionTime": 1,
         "conditions": [{"targetAI": 2, "typeAI": "SelfHealth", "subtypeAI": "More", "valueAI": 0}]},
        {"title": "b", "cooldown": 0,
         "conditions": [{"targetAI": 2, "typeAI": "SelfHealth", "subtypeAI": "More", "valueAI": 0}]},
        {"title": "side", "assync": true, "cyrcled": true, "cooldown": 0.5,
         "conditions": [{"targetAI": 2, "typeAI": "SelfHealth", "subtypeAI": "More", "valueAI": 0}]}]}]}]})");
    int sideFired = 0;
    AIBossFight* fight = game.Object("Fight")->GetComponent<AIBossFight>();
    // Added before the first step, otherwise the side stage's first firing would go uncounted.
    fight->stages[3].trigger.AddListener([&](const MessageArg&) { ++sideFired; });
    game.Step(2);
    EXPECT_EQ(fight->currentStageID, 1) << "the empty stage never fires; a comes before b";
    EXPECT_TRUE(fight->stages[1].started);
    EXPECT_FALSE(fight->stages[2].started);
    EXPECT_FALSE(fight->stages[0].started);
    // The side stage fires alongside stage a and does not take over currentStageID, which stays 1.
    EXPECT_EQ(sideFired, 1);
    // By now the side stage's 0.5 cooldown has passed, but the action time of 1 set by stage a
    // still runs, so it may not fire either.
    game.Run(0.9);
    EXPECT_EQ(fight->currentStageID, 1) << "the action time holds every choice";
    EXPECT_EQ(sideFired, 1);
    // About 1.2 seconds in all, past the action time: b becomes current and the side stage fires
    // its second time.
    game.Run(0.3);
    EXPECT_EQ(fight->currentStageID, 2);
    EXPECT_EQ(sideFired, 2) << "a cyrcled side stage fires again after its cooldown";
}

TEST(BossBase, PointHoldTeleportAndStunCancel) {
    TestGame game;
    // The point's position is again an object id: 3 is the object at (9, 4), not a coordinate.
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Hero", "template": "templates/heroes/Sildra", "position": [0, 0.02]},
      {"id": 2, "name": "Boss", "position": [5, 3], "components": [
        {"type": "EnemyBoss", "isEnemyBoss": true, "points": [{"position": 3, "anim": "Spell1", "animTime": 1}]}]},
      {"id": 3, "name": "P", "position": [9, 4]}]})");
    game.Step(2);
    EnemyBoss* boss = game.Object("Boss")->GetComponent<EnemyBoss>();
    boss->SetPoint(5);
    EXPECT_LE(boss->_animTime, 0) << "out of range";
    boss->SetPoint(0);
    // Halfway through the animTime of 1 the boss must still be in place, playing the point's
    // animation; the jump to x 9 comes only once the hold is over, between 0.5 and 1.1 seconds.
    game.Run(0.5);
    EXPECT_EQ(boss->State(), Enemy::EnemyAnimaStates::Spell1);
    EXPECT_NEAR(boss->transform()->position().x, 5, 0.01f);
    game.Run(0.6);
    EXPECT_NEAR(boss->transform()->position().x, 9, 0.01f);
    boss->SetPoint(0);
    // The boss already stands on the point after the first teleport, so it is moved back to x 5;
    // otherwise a second teleport could not be seen.
    boss->transform()->SetPosition({5, 3, 0});
    game.Run(0.5);
    boss->TakeStun(1, {0, 0});
    // 1.5 seconds since SetPoint, well past the hold, so staying at x 5 means the teleport was
    // dropped and not merely delayed.
    game.Run(1);
    EXPECT_NEAR(boss->transform()->position().x, 5, 0.01f) << "a stun cancels the teleport";
    // The argument is divided by 100 and rounded, with halves going to the even number: 50 gives
    // 0.5 and so 0, 51 gives 1, 150 gives 1.5 and so 2.
    EXPECT_EQ(EnemyBoss::RandomPointIndex(0), 0);
    EXPECT_EQ(EnemyBoss::RandomPointIndex(50), 0) << "halves to even";
    EXPECT_EQ(EnemyBoss::RandomPointIndex(51), 1);
    EXPECT_EQ(EnemyBoss::RandomPointIndex(150), 2);
}

// The resistance is the boss's own setting; a test reaches it as scene data would.
struct ResistanceOf : BossUbrek {
    // C++ lets a derived struct name a protected base member only through itself, but the pointer
    // it gets belongs to Enemy and so works on a BossUbrek.
    static constexpr float Enemy::*field = &ResistanceOf::damageResistance;
};

TEST(BossUbrekDamage, PercentTableAndReturnedDamage) {
    // Instant damage raises the percentage by the hit, up to 50 on easy and 75 on hard: 45 plus 10
    // stops at 50. Spell and melee hits on a stunned boss drop it to 0 on easy and 25 on hard. The
    // hero loses the old percentage of the hit, cut to a whole number: 45% of 10 is 4.5, so 4.
    // Resistance 50 halves the hit first: 40% of 5 is 2.
    struct Case {
        bool hard;
        float percentBefore;
        const char* kind;  // "spell", "melee", "instant"
        int count;
        float percentAfter;
        int heroLoss;
        float resistance = 0;
    } cases[] = {
        {false, 0, "instant", 10, 10, 0},
        {false, 45, "instant", 10, 50, 4},
        {true, 70, "instant", 10, 75, 7},
        {false, 40, "spell", 20, 0, 8},
        {false, 25, "melee", 3, 0, 0},
        {true, 20, "melee", 10, 25, 2},
        {true, 25, "melee", 3, 25, 0},
        // A resistance of 100 or more counts as none: the return is taken from the whole hit.
        {false, 40, "spell", 10, 0, 4, 150},
        {false, 40, "spell", 10, 0, 4, 100},
        {false, 40, "spell", 10, 0, 2, 50},
    };
    for (const Case& c : cases) {
        UbrekArena a(c.hard);
        a.Enter();
        BossUbrek* boss = a.boss();
        ASSERT_TRUE(boss);
        boss->currentTakeDamage = c.percentBefore;
        boss->*ResistanceOf::field = c.resistance;
        // Spell and melee hits count only while the boss is under an instant stun, so the window
        // is opened first.
        if (std::string(c.kind) != "instant") boss->TakeInstaStun(2);
        // Written again so that the row's own percentage stands, whatever the stun did to it.
        boss->currentTakeDamage = c.percentBefore;
        int before = a.hero()->health();
        int bossBefore = boss->CurHealth();
        if (std::string(c.kind) == "spell") boss->TakeDamage(c.count);
        if (std::string(c.kind) == "melee") boss->TakeDamagePunch(c.count);
        if (std::string(c.kind) == "instant") boss->TakeInstantDamage(c.count);
        EXPECT_FLOAT_EQ(boss->currentTakeDamage, c.percentAfter) << c.kind << " " << c.percentBefore;
        EXPECT_EQ(before - a.hero()->health(), c.heroLoss)
            << c.kind << " " << c.percentBefore << " " << c.resistance;
        // Instant damage goes through the general damage rule, while the other two kinds take the
        // full count from the boss.
        int taken = std::string(c.kind) == "instant" ? Enemy::DamageTaken(c.count, 0) : c.count;
        EXPECT_EQ(bossBefore - boss->CurHealth(), taken) << "a boss takes spell and melee hits unchanged";
    }
}

TEST(BossUbrekDamage, HitsOutsideTheStunWindowAreDropped) {
    UbrekArena a;
    a.Enter();
    BossUbrek* boss = a.boss();
    ASSERT_TRUE(boss);
    boss->currentTakeDamage = 30;
    int hero = a.hero()->health(), health = boss->CurHealth();
    boss->TakeDamage(20);
    boss->TakeDamagePunch(20);
    // A plain stun does not open the window, unlike TakeInstaStun, so the hit after it is dropped
    // as well.
    boss->TakeStun(2, {0, 0});
    boss->TakeDamage(20);
    EXPECT_EQ(boss->CurHealth(), health);
    EXPECT_EQ(a.hero()->health(), hero);
    EXPECT_FLOAT_EQ(boss->currentTakeDamage, 30);
    EXPECT_EQ(BossUbrek::ReturnedDamage(40, 20), 8);
    // 25% of 3 is 0.75, which is cut to 0 and not rounded up to 1.
    EXPECT_EQ(BossUbrek::ReturnedDamage(25, 3), 0);
}
