// Sildra in her arena: her shield and its destroyers, her second and third stages, and the arena starting
// anew after a death there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestGame.h"
#include "enemies/AISummon.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/BossSildra.h"
#include "enemies/bosses/BossSildraTrecker.h"
#include "enemies/bosses/SildraCorruptionBuff.h"
#include "enemies/bosses/SildraShieldDestroyer.h"
#include "enemies/bosses/SildraShieldSigment.h"
#include "enemies/bosses/SildraSigmentedShield.h"
#include "enemies/bosses/SildraSwordBullet.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Device.h"

namespace {
// Her traces go to the plain log lines, which the fixture does not keep.
struct InfoLines {
    std::vector<std::string> lines;
    // The sink captures this, so an InfoLines must stay where it was made and not be copied. The
    // list is declared before the sink and therefore exists before a line can arrive, and the
    // destructor removes the sink before the list goes.
    int sink = Log::AddSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    ~InfoLines() { Log::RemoveSink(sink); }
    bool Has(const std::string& fragment) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }
};

const Template kShield{"templates/enemies/bosses/SildraShield"};
const Template kDestroyer{"templates/enemies/bosses/SildraShieldDestroyer"};

// Plays the real arena scene: the constructor walks the hero into the trigger, which brings the
// boss, and the helpers move her on to a wanted stage. Boss and hero are looked up anew on each
// call, so a restart of the arena does not leave the helpers with an old pointer.
struct SildraArena {
    TestGame game{"boss_sildra"};
    explicit SildraArena(bool hard = false) {
        game.Step(3);
        // The difficulty is set before the arena is entered, so she meets it from her first step
        // on.
        if (hard) CharHandler::charHandler->currentDif = CharChoice::Difficult::HARD;
        Enter();
    }
    // Also called after a restart, when the room is no longer set up and a new boss has to appear.
    // Only x is taken from the trigger; the hero is put at floor height.
    void Enter() {
        Vector3 t = game.Object("Arena Trigger")->transform()->position();
        hero()->transform()->SetPosition({t.x, 0.02f, 0});
        game.Step(3);
    }
    Character* hero() { return Character::activeCharacter.get(); }
    // The cast gives null for any other kind of boss, and so does an empty room slot, which is why
    // the tests assert on it first. The room itself must exist.
    BossSildra* boss() { return BossRoom::bossRoom->currentBoss.As<BossSildra>().get(); }
    // Down to a share of the maximum through the damage operations, as a fight would.
    void HitTo(int percent) {
        BossSildra* b = boss();
        // An immune boss takes no damage, so the immunity has to go before the hit.
        b->isImmortal = false;
        // The damage is whatever lies between her present health and the share. With a maximum of
        // 200, untouched, and 30 percent, it is 200 - 60 = 140.
        b->TakeInstantDamage(b->CurHealth() - b->MaxHealth() * percent / 100);
    }
    // Into stage three and on until her first shield stands.
    void Shielded() {
        HitTo(30);
        // The hero stays out of her way at the west end of the arena.
        hero()->transform()->SetPosition({14, 0.02f, 0});
        // A fatal assertion leaves only this helper, which must return void for it to compile; the
        // calling test goes on. The limit of 600 steps is 10 s.
        ASSERT_TRUE(game.RunUntil([&] { return bool(boss()->sigmentedShield); }, 600));
        // The sources are children of the shield, so they can only be switched off once it stands.
        QuietSources();
    }
    // A destroyer that flies straight at her from the east at once.
    void Fire(float fromX) {
        Vector3 b = boss()->transform()->position();
        GameObject* d = Instantiate(kDestroyer, Vector3{b.x + fromX, b.y - 0.45f, 0});
        SildraShieldDestroyer* sd = d->GetComponent<SildraShieldDestroyer>();
        sd->initTime = 0;
        sd->panicTime = 0.02f;
    }
    // The shield's own destroyer sources stay quiet, so a test fires every destroyer itself.
    void QuietSources() {
        // The lookup goes by path below the shield, and a source that is not found is passed over.
        for (GameObject* s : {game.Object("Sildra Shield/destroyer source west"),
                              game.Object("Sildra Shield/destroyer source east")})
            if (s) s->SetActive(false);
    }
};

// A bare boss (no hero, so she never acts) and her shield, for the shield's own rules.
struct ShieldBench {
    TestGame game;
    BossSildra* boss = nullptr;
    SildraSigmentedShield* shield = nullptr;
    ShieldBench() {
        game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Boss", "position": [0, 0],
            "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "CapsuleCollider2D", "size": [0.9, 2]},
                           {"type": "BossSildra", "isEnemyBoss": true, "maxHealth": 100, "health": 100}]}]})");
        game.Step(1);
        boss = game.Object("Boss")->GetComponent<BossSildra>();
        // Destroyers find their target through this static reference, and without it they remove
        // themselves, so the bench sets it by hand.
        BossSildra::sildra = boss;
        GameObject* s = Instantiate(kShield, boss->transform());
        s->transform()->SetLocalPosition({0, 0, 0});
        for (const char* source : {"destroyer source west", "destroyer source east"})
            s->transform()->Find(source)->gameObject()->SetActive(false);
        shield = s->GetComponent<SildraSigmentedShield>();
        // With the ring standing still, segment 0 stays at angle 0, in the way of each destroyer
        // fired from the east.
        shield->rotationSpeed = 0;
        // She has to know the shield as hers: a destroyer that reaches her while this is empty
        // only writes a log line.
        boss->sigmentedShield = shield;
        game.Step(1);
    }
    SildraShieldSigment* east() { return shield->sigments[0].get(); }  // the segment at angle 0
    // Sends one destroyer and waits until it is gone. It starts at y -0.45 because a destroyer
    // lifts itself by 0.45, which puts its path at the height of her centre. The short timers skip
    // the spin and nearly all of the aiming. At 7.5 a second it covers the 6 units in 0.8 s, well
    // within the 120 steps.
    void FireFromEast() {
        GameObject* d = Instantiate(kDestroyer, Vector3{6, -0.45f, 0});
        SildraShieldDestroyer* sd = d->GetComponent<SildraShieldDestroyer>();
        sd->initTime = 0;
        sd->panicTime = 0.02f;
        game.RunUntil([&] { return game.FindAll<SildraShieldDestroyer>().empty(); }, 120);
    }
};
}  // namespace

TEST(SildraShield, ASegmentStopsTwoDestroyersFadingThenTheThirdKnocksHerDown) {
    ShieldBench b;
    InfoLines log;
    ASSERT_EQ(b.shield->sigments.size(), 6u);
    // The knock-down takes the shield away with its segments, so the segment is held by a reference.
    Ref<SildraShieldSigment> east(b.east());
    EXPECT_EQ(east->parentShield.get(), b.shield) << "three levels up";
    b.FireFromEast();
    EXPECT_EQ(east->health, 1);
    // The alpha is the share of health left: 1 of 2 gives 0.5, and 0 of 2 makes the segment
    // invisible.
    EXPECT_FLOAT_EQ(east->spRenderer->color.a, 0.5f);
    EXPECT_EQ(b.boss->CurHealth(), 100);
    b.FireFromEast();
    EXPECT_EQ(east->health, 0);
    EXPECT_FLOAT_EQ(east->spRenderer->color.a, 0);
    EXPECT_TRUE(b.shield) << "an invisible segment stays in its place";
    b.FireFromEast();
    // The reference may already be empty, since the knock-down destroys the segments; if it is
    // not, the health must have stayed at 0 instead of going below.
    EXPECT_TRUE(!east || east->health == 0) << "passed through";
    EXPECT_EQ(b.boss->CurHealth(), 75) << "the knock-down costs her 25";
    EXPECT_FLOAT_EQ(b.boss->timeInOut, 20) << "the EASY window";
    // The trace ending in 2 marks a knock-down with a shield up; a shieldless boss gets only the
    // one ending in 1.
    EXPECT_TRUE(log.Has("Drop ground! 2"));
    b.game.Step(1);
    EXPECT_FALSE(b.boss->sigmentedShield);
    EXPECT_TRUE(b.game.FindAll<SildraShieldSigment>().empty()) << "the shield went whole";
    for (SildraShieldSigment* s : b.game.FindAll<SildraShieldSigment>()) EXPECT_EQ(s->health, 2);
}

TEST(SildraShield, AKnockDownThatKillsHerLeavesHerWhereSheFell) {
    ShieldBench b;
    // Leaves her 20 of 100, less than the 25 that a knock-down costs, so DropGround itself kills
    // her.
    b.boss->TakeDamage(80);
    b.boss->DropGround();
    EXPECT_TRUE(b.boss->isDead);
    EXPECT_FALSE(b.boss->escapeWalk) << "no carry for the fallen";
    EXPECT_NE(b.boss->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
}

TEST(SildraShield, SegmentPointsAreTheirEndsInRingOrderAndFollowTheTurn) {
    ShieldBench b;
    std::vector<Vector3> points = b.shield->GetSigmentedVectors();
    ASSERT_EQ(points.size(), 6u);
    for (size_t i = 0; i < points.size(); ++i) {
        // A segment stands 1.8 out, drawn 1.5 wide; the two lowest are flipped, so their swords start
        // inside the ring, clear of the floor.
        const SildraShieldSigment* s = b.shield->sigments[i].get();
        float r = 1.8f + (s->spRenderer->flipY ? -1.5f : 1.5f);
        // Six segments stand 60 degrees apart, counted from the east; 57.29578 turns degrees into
        // radians.
        float a = float(i) * 60 / 57.29578f;
        EXPECT_NEAR(points[i].x, r * std::cos(a), 1e-3f) << i;
        EXPECT_NEAR(points[i].y, r * std::sin(a), 1e-3f) << i;
        // For segment 4 at 240 degrees the flipped radius is 0.3, so y is 0.3 * -0.866 = -0.26.
        // Unflipped it would be 3.3 * -0.866 = -2.86, far below the floor.
        EXPECT_GT(points[i].y, -0.3f) << "a sword point " << i << " lies below her feet";
    }
    b.shield->rotationSpeed = 30;
    b.game.Run(1);
    // At 30 degrees a second one step turns it by 0.5, so the tolerance allows for a single step
    // more or less.
    EXPECT_NEAR(b.shield->shieldCircle->transform()->localEulerAngles().z, 30, 0.6f);
}

TEST(SildraShield, DestroyersRemoveThemselvesWithoutHerAndOnlyLogAShieldlessBoss) {
    {
        ShieldBench b;
        InfoLines log;
        b.boss->sigmentedShield = nullptr;
        // The unlinked shield would still stand in the way, so it is switched off to let the
        // destroyer reach her.
        b.shield->gameObject()->SetActive(false);
        b.FireFromEast();
        EXPECT_TRUE(log.Has("Drop ground! 1"));
        EXPECT_FALSE(log.Has("Drop ground! 2"));
        EXPECT_EQ(b.boss->CurHealth(), 100);
        EXPECT_EQ(b.boss->timeInOut, 0);
        EXPECT_TRUE(b.game.FindAll<SildraShieldDestroyer>().empty()) << "used up all the same";
    }
    struct Case {
        float initTime, panicTime;
        // The timers choose the phase in which the destroyer finds no boss: a long initTime keeps
        // it spinning, a zero one with a long panicTime keeps it aiming, and two zeros let it fly
        // at once. It has to give up in each of them.
        const char* phase;
    } cases[] = {{5, 5, "spinning"}, {0, 5, "aiming"}, {0, 0, "flying"}};
    for (const Case& c : cases) {
        TestGame game;
        game.LoadSceneText(R"({"objects": []})");
        // The reference is static and outlives a single scene, so it is cleared explicitly.
        BossSildra::sildra = nullptr;
        GameObject* d = Instantiate(kDestroyer, Vector3{0, 0, 0});
        d->GetComponent<SildraShieldDestroyer>()->initTime = c.initTime;
        d->GetComponent<SildraShieldDestroyer>()->panicTime = c.panicTime;
        game.Step(2);
        EXPECT_TRUE(game.FindAll<SildraShieldDestroyer>().empty()) << c.phase;
    }
}

TEST(SildraShield, ADestroyerSpinsTurnsToHerThenFliesStraight) {
    ShieldBench b;
    GameObject* d = Instantiate(kDestroyer, Vector3{0, 8, 0});
    SildraShieldDestroyer* sd = d->GetComponent<SildraShieldDestroyer>();
    // At 60 steps a second this is 6 steps of spinning, and the panicTime below adds 12 of aiming,
    // so flight begins after about 18.
    sd->initTime = 0.1f;
    sd->panicTime = 0.2f;
    b.game.Step(1);
    EXPECT_NEAR(d->transform()->position().y, 8.45f, 1e-4f) << "it starts 0.45 higher";
    EXPECT_NEAR(d->transform()->localEulerAngles().z, 45.f / 4, 1e-3f) << "a quarter of 45 a frame";
    // Thirteen steps in all, which falls in the aiming phase: the turn toward her is done, but it
    // has not started to fly.
    b.game.Step(12);
    EXPECT_FALSE(sd->inited);
    EXPECT_NEAR(d->transform()->up().y, -1, 1e-3f) << "aimed down at her";
    EXPECT_NEAR(d->transform()->position().y, 8.45f, 1e-4f) << "without moving";
    ASSERT_TRUE(b.game.RunUntil([&] { return sd->inited; }, 30));
    float y = d->transform()->position().y;
    b.game.Step(1);
    // The flight speed is 7.5 a second, so one step covers 0.125.
    EXPECT_NEAR(y - d->transform()->position().y, 7.5f / 60, 1e-3f);
}

TEST(SildraStageThree, TheThinningKeepsTheLastPointAndStopsWhenFewerRemain) {
    // A set seed makes the random choices repeat, so the counts over the 40 runs come out the same
    // each time.
    Random::InitState(7);
    int lastKept = 0;
    for (int run = 0; run < 40; ++run) {
        std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
        // Thins the list in place: two of the five points are dropped at random, while the last
        // one and the order of the rest stay.
        BossSildra::GetSpawnPoints(points, 3);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_EQ(points.back().x, 4) << "the last water is always among them";
        EXPECT_TRUE(
            std::is_sorted(points.begin(), points.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; }));
        // Counts the runs in which the first point survived. Neither none nor all 40 may do so, or
        // the choice would not be random.
        lastKept += points[0].x == 0;
    }
    EXPECT_GT(lastKept, 0);
    EXPECT_LT(lastKept, 40) << "random ones are dropped";
    // Two of three registered waters are gone: the two points left are kept, and the thinning ends.
    std::vector<Vector3> few = {{7, 0, 0}};
    BossSildra::GetSpawnPoints(few, 3);
    EXPECT_EQ(few.size(), 1u);
    std::vector<Vector3> none;
    // An empty list has no last point to keep, and the call must leave it empty and return.
    BossSildra::GetSpawnPoints(none, 2);
    EXPECT_TRUE(none.empty());
}

TEST(SildraStageThree, SummonKindsAboveTheWaterLineAndNeverTheLastOfSeveral) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Boss", "components": [{"type": "BossSildra",
        "enemyToSpawnList": [{"enemy": "templates/enemies/Orvik", "height": 2},
                             {"enemy": "templates/enemies/Fighter", "height": 5},
                             {"enemy": "templates/enemies/Mage", "height": 5}]}]}]})");
    game.Step(1);
    InfoLines log;
    BossSildra* b = game.Object("Boss")->GetComponent<BossSildra>();
    // A kind qualifies when its height is above the given line. Above 3 lie Fighter and Mage, both
    // at 5; the last of several is never drawn, which leaves Fighter as the sole answer.
    EXPECT_EQ(b->GetSpawnUnitUnderLine(3).path, "templates/enemies/Fighter") << "two qualify, the last never";
    EXPECT_EQ(b->GetSpawnUnitUnderLine(4.9f).path, "templates/enemies/Fighter");
    // All three kinds qualify above 0, so the draw is between Orvik and Fighter. Twenty tries look
    // for a stray Mage.
    for (int i = 0; i < 20; ++i) EXPECT_NE(b->GetSpawnUnitUnderLine(0).path, "templates/enemies/Mage");
    EXPECT_FALSE(b->GetSpawnUnitUnderLine(5)) << "the height must lie strictly below";
    EXPECT_TRUE(log.Has("No enemy height existed: 5"));
    // Takes away Mage and Fighter, leaving one kind. The rule about the last one must not apply
    // here, or nothing could be summoned.
    b->enemyToSpawnList.pop_back();
    b->enemyToSpawnList.pop_back();
    EXPECT_EQ(b->GetSpawnUnitUnderLine(-1).path, "templates/enemies/Orvik") << "a single kind is always it";
}

TEST(SildraStageThree, SheRaisesTheShieldAtTheShieldPointImmuneAndHealsAtOnceOnHard) {
    for (bool hard : {false, true}) {
        SildraArena a(hard);
        ASSERT_TRUE(a.boss());
        a.Shielded();
        BossSildra* b = a.boss();
        Vector3 at = b->transform()->position();
        Vector3 point = b->pointOfBlahBlah->position();
        EXPECT_LE(Vector2::Distance({at.x, at.y}, {point.x, point.y}), 1.5f);
        EXPECT_EQ(b->sigmentedShield->transform()->parent(), b->transform());
        EXPECT_TRUE(b->isImmortal);
        // The same integer expression as in HitTo, so both round alike and the health can be
        // compared exactly.
        int max = b->MaxHealth(), low = max * 30 / 100;
        // Shielded returns as soon as the shield exists, so this is the first step she spends
        // behind it.
        a.game.Step(1);
        EXPECT_EQ(b->CurHealth(), hard ? low + b->healthUp : low) << "the first shielded step heals on HARD";
        int h = b->CurHealth();
        b->TakeDamage(40);
        b->TakeStun(1, {0, 0});
        EXPECT_EQ(b->CurHealth(), h) << "a hit to the shielded boss changes nothing";
        // The stun must not open the knock-down window either, which would make her vulnerable
        // behind a standing shield.
        EXPECT_EQ(b->timeInOut <= 0, true);
        // The extra 0.1 s makes sure the delay has fully run out before the second heal is read.
        a.game.Run(b->healDelay + 0.1f);
        EXPECT_EQ(b->CurHealth(), hard ? h + b->healthUp : h) << "and again every healDelay";
    }
}

TEST(SildraStageThree, KnockDownWindowByDifficultyHitsCountStunsRenewThenBackToANewShield) {
    for (bool hard : {false, true}) {
        SildraArena a(hard);
        ASSERT_TRUE(a.boss());
        a.Shielded();
        BossSildra* b = a.boss();
        int before = b->CurHealth();
        // Called directly, as a destroyer reaching her would do, so the test does not depend on
        // breaking a segment first.
        b->DropGround();
        float window = hard ? b->afterShieldStunTimeHard : b->afterShieldStunTimeEasy;
        EXPECT_FLOAT_EQ(b->timeInOut, window);
        EXPECT_EQ(b->CurHealth(), before - 25);
        EXPECT_TRUE(b->isImmortal) << "carried immune";
        EXPECT_TRUE(b->escapeWalk);
        // She is carried to the drop point immune and becomes vulnerable only after landing, so
        // the checks on hits have to wait for the end of the carry.
        ASSERT_TRUE(a.game.RunUntil([&] { return !b->escapeWalk; }, 300));
        Vector3 at = b->transform()->position();
        EXPECT_NEAR(at.x, b->dropPoint.x, 0.2f);
        a.game.Step(2);
        EXPECT_FALSE(b->isImmortal);
        EXPECT_TRUE(b->canSpawn());
        EXPECT_TRUE(b->IsAnimation("Damage"));
        EXPECT_NEAR(b->sp->color.b, 4.f / 255, 1e-4f) << "she glows yellow";
        int h = b->CurHealth();
        b->TakeDamage(10);
        EXPECT_EQ(b->CurHealth(), h - 10);
        a.game.Run(3);
        // Strictly less than three seconds below the full window, because the steps before this
        // run have used some of it too.
        EXPECT_LT(b->timeInOut, window - 3);
        b->TakeStun(1, {0, 0}, 5);
        EXPECT_FLOAT_EQ(b->timeInOut, window) << "a stun renews the window";
        // The limit follows the window at 60 steps a second with ten to spare: a window of 20 s
        // allows 1210 steps.
        ASSERT_TRUE(a.game.RunUntil([&] { return b->timeInOut <= 0; }, int(window * 60) + 10));
        a.game.Step(1);
        EXPECT_TRUE(b->isImmortal);
        EXPECT_TRUE(b->escapeWalk) << "back to the shield point";
        ASSERT_TRUE(a.game.RunUntil([&] { return bool(b->sigmentedShield); }, 400));
        // A new shield is made for each round, so the segments start at full health again whatever
        // the last one went through.
        for (const Ref<SildraShieldSigment>& s : b->sigmentedShield->sigments) EXPECT_EQ(s->health, 2);
    }
}

TEST(SildraStageThree, ARingIsOneSwordASegmentPointingOutwardEveryOtherBreakingItsGroundSword) {
    SildraArena a;
    ASSERT_TRUE(a.boss());
    a.Shielded();
    BossSildra* b = a.boss();
    // The segment points are read before the ring appears, so the shield must not turn in between.
    b->sigmentedShield->rotationSpeed = 0;
    // Her other swords may be in the scene as well; those of the ring are told apart by
    // useEffectsAndNavi being off.
    auto ringSwords = [&] {
        std::vector<SildraSwordBullet*> ring;
        for (SildraSwordBullet* s : a.game.FindAll<SildraSwordBullet>())
            if (!s->useEffectsAndNavi) ring.push_back(s);
        return ring;
    };
    ASSERT_TRUE(ringSwords().empty());
    // The delay counts down to the next ring, and the warning starts while about 2.2 s are left.
    ASSERT_TRUE(a.game.RunUntil([&] { return b->_circledSwordDelay < 2.2f; }, 400));
    a.game.Step(1);
    EXPECT_TRUE(b->swordsPushing) << "the warning comes before the ring";
    std::vector<Vector3> points = b->sigmentedShield->GetSigmentedVectors();
    ASSERT_TRUE(a.game.RunUntil([&] { return !ringSwords().empty(); }, 200));
    EXPECT_FALSE(b->swordsPushing);
    // The tolerance of 0.05 is three steps of countdown since the reload.
    EXPECT_NEAR(b->_circledSwordDelay, b->circledSwordDelay, 0.05f) << "reloaded";
    std::vector<SildraSwordBullet*> ring = ringSwords();
    ASSERT_EQ(ring.size(), 6u);
    Vector3 at = b->transform()->position();
    for (size_t i = 0; i < points.size(); ++i) {
        // The ring may already have flown a step; match each sword to its segment point by direction.
        Vector2 out = Vector2{points[i].x - at.x, points[i].y - at.y}.normalized();
        // The order in which the swords are found says nothing about their segments, so each is
        // matched by its flight direction, which must be the line from her centre through the
        // segment point.
        auto it = std::find_if(ring.begin(), ring.end(), [&](SildraSwordBullet* s) {
            Vector2 up = s->transform()->up();
            return std::fabs(up.x - out.x) < 1e-3f && std::fabs(up.y - out.y) < 1e-3f;
        });
        ASSERT_NE(it, ring.end()) << "no sword flies out through segment " << i;
        Vector3 p = (*it)->transform()->position();
        EXPECT_LT(Vector2::Distance({p.x, p.y}, {points[i].x, points[i].y}), 0.3f) << i;
        // Segments 0, 2 and 4 get the swords with the flag, 1, 3 and 5 those without.
        EXPECT_EQ((*it)->initByHitGround, i % 2 == 0) << i;
    }
}

TEST(SildraStageThree, InHerWindowEveryWaterOfTwoGetsASummonThatGoesWithHer) {
    SildraArena a;
    ASSERT_TRUE(a.boss());
    a.Shielded();
    BossSildra* b = a.boss();
    const Template water{"templates/enemies/bosses/SildraCorruptedWater"};
    Instantiate(water, Vector3{16, 0.1f, 0});
    // A water enters her list only once it has stepped, hence the wait before the count.
    a.game.Step(2);
    ASSERT_EQ(b->waterList.size(), 1u);
    b->DropGround();
    // Long enough to be carried down and lie in her window, where she may summon, so the missing
    // summons are due to the single water.
    a.game.Run(3);
    EXPECT_TRUE(b->canSpawn());
    EXPECT_TRUE(a.game.FindAll<AISummon>().empty()) << "one water summons nothing";
    Instantiate(water, Vector3{20, 0.1f, 0});
    ASSERT_TRUE(a.game.RunUntil([&] { return !a.game.FindAll<AISummon>().empty(); }, 60 * 8));
    std::vector<AISummon*> summons = a.game.FindAll<AISummon>();
    ASSERT_EQ(summons.size(), 2u);
    std::vector<float> xs;
    for (AISummon* s : summons) {
        // The run stopped at the first step that had summons, so their life has hardly begun to
        // count down.
        EXPECT_NEAR(s->lifeTime, 10, 0.05f) << "dies after 10 s";
        EXPECT_TRUE(s->GetComponent<BossSildraTrecker>());
        EXPECT_TRUE(s->GetComponent<Enemy>());
        xs.push_back(s->transform()->position().x);
    }
    // Sorted because the order in which the summons are found need not follow that of the waters
    // at 16 and 20.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], 16, 0.5f);
    EXPECT_NEAR(xs[1], 20, 0.5f);
    // The immunity is lifted by hand so that a hit of exactly her remaining health kills her
    // whatever state the window is in.
    b->isImmortal = false;
    b->TakeDamage(b->CurHealth());
    a.game.Step(3);
    EXPECT_TRUE(b->isDead) << b->CurHealth();
    EXPECT_TRUE(a.game.FindAll<AISummon>().empty()) << "her summons go with her";
}

TEST(SildraStageTwo, OnPhonesMoreThanFourWatersStopTheCurse) {
    struct Case {
        Platform platform;
        int waters;
        // Five waters are too many only on Android; four are still allowed there, and the desktop
        // has no such limit at five.
        bool cursed;
    } cases[] = {{Platform::Desktop, 5, true}, {Platform::Android, 5, false}, {Platform::Android, 4, true}};
    for (const Case& c : cases) {
        // Set before the arena is built, so that everything in it starts on that platform.
        Device::SetPlatform(c.platform);
        SildraArena a;
        ASSERT_TRUE(a.boss());
        BossSildra* b = a.boss();
        a.HitTo(60);
        b->_throwDelay = 999;  // no pike throw holds the stage
        ASSERT_TRUE(a.game.RunUntil([&] { return b->enterStageTwo; }, 10));
        for (int i = 0; i < c.waters; ++i)
            Instantiate(Template{"templates/enemies/bosses/SildraCorruptedWater"},
                        Vector3{14.f + 5 * i, 0.1f, 0});
        a.game.Step(2);
        ASSERT_EQ(int(b->waterList.size()), c.waters);
        // Puts the damage she has counted at the amount that brings on the next corruption,
        // instead of wearing her down by hits.
        b->takenDamage = b->takenDamagePerCorruption;
        ASSERT_TRUE(a.game.RunUntil([&] { return b->_speechActive; }, 300));
        // The curse comes with the end of her speech, so the buffs are counted only after it has
        // started and finished.
        ASSERT_TRUE(a.game.RunUntil([&] { return !b->_speechActive; }, 300));
        EXPECT_EQ(a.game.FindAll<SildraCorruptionBuff>().size(), c.cursed ? 1u : 0u)
            << Device::PlatformName() << " " << c.waters;
    }
    // The platform is shared by the whole program, so it goes back to Desktop for the tests that
    // follow.
    Device::SetPlatform(Platform::Desktop);
}

TEST(SildraArenaReset, AHeroWhoDiesInStageThreeRestartsAndTheArenaStartsAnew) {
    SildraArena a;
    ASSERT_TRUE(a.boss());
    a.Shielded();
    // A destroyer left over from the fight, to see that it does not outlive her into the new
    // round.
    Instantiate(kDestroyer, Vector3{18, 3, 0});
    a.hero()->CutHealth(a.hero()->health(), false);
    ASSERT_TRUE(a.hero()->isDead);
    ASSERT_TRUE(a.game.RunUntil([&] { return !a.hero()->isDead; }, 60 * 20)) << "the restart";
    a.game.Step(2);
    EXPECT_FALSE(BossRoom::IsInited());
    EXPECT_TRUE(a.game.FindAll<BossSildra>().empty());
    EXPECT_FALSE(BossSildra::sildra) << "gone with her object";
    EXPECT_TRUE(a.game.FindAll<SildraSigmentedShield>().empty());
    EXPECT_TRUE(a.game.FindAll<SildraShieldDestroyer>().empty()) << "a destroyer without her removes itself";
    // Nothing of the arena is set up after the restart until the hero walks into the trigger
    // again.
    a.Enter();
    // Looked up again, because the boss of the first round was destroyed with the restart.
    BossSildra* b = a.boss();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->CurHealth(), b->MaxHealth());
    EXPECT_FALSE(b->enterStageTwo);
    EXPECT_FALSE(b->enterStageThree);
    EXPECT_TRUE(b->waterList.empty());
    // The countdown to the ring of swords is back at its starting value of 4, not at what was left
    // in the round before.
    EXPECT_FLOAT_EQ(b->_circledSwordDelay, 4);
}
