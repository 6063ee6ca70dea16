// Sildra's arena objects on the flat_ground fixture: light and ring swords, the curse countdown, waters,
// summon guards, light strikes and the no-hit counter.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TestGame.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/BossSildra.h"
#include "enemies/bosses/BossSildraTrecker.h"
#include "enemies/bosses/LightStrike.h"
#include "enemies/bosses/SildraCorruptedWater.h"
#include "enemies/bosses/SildraCorruptionBuff.h"
#include "enemies/bosses/SildraLightSword.h"
#include "enemies/bosses/SildraObjectsCleaner.h"
#include "enemies/bosses/SildraSwordBullet.h"
#include "enemies/bosses/SildraSwordsCounter.h"
#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Device.h"
#include "services/achievements/AchievementManager.h"
#include "ui/UIPauseManager.h"
#include "world/Destructable.h"
#include "world/ObjectDPT.h"

using nlohmann::json;

namespace {
const std::string kBosses = "templates/enemies/bosses/";

// flat_ground with extra objects; the hero stands at x 0.
struct Arena {
    // Declared as a member, so the scene is torn down after the destructor's body has run.
    TestGame game;
    // Appends the extra objects to the fixture's object list and loads the result as one scene, so
    // they wake together with the hero and the ground. The default empty array gives the plain
    // fixture.
    explicit Arena(const json& extra = json::array()) {
        std::ifstream in(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
        std::stringstream text;
        text << in.rdbuf();
        json doc = json::parse(text.str());
        for (const json& o : extra) doc["objects"].push_back(o);
        // Both counts are static and outlive a scene, so one test would inherit the other's. They
        // are cleared before the load because strikes add to their count while they set up;
        // clearing afterwards would lose those.
        SildraSwordsCounter::hits = 0;
        LightStrike::counter = 0;
        game.LoadSceneText(doc.dump(), "flat_ground");
        // Gives the loaded objects their first frames, so a test body starts on a scene that is
        // already running.
        game.Run(0.3);
    }
    // Puts back the statics a test may have left behind: the pointer to the boss, and the
    // platform, which some tests switch to a phone. Without the second, a later test would build
    // its scene with phone limits.
    ~Arena() {
        BossSildra::sildra = nullptr;
        Device::SetPlatform(Platform::Desktop);
    }
    Character* hero() { return Character::activeCharacter.get(); }
    // Returns a copy, so a test can keep the hero's starting place and compare against it later.
    Vector3 heroAt() { return hero()->transform()->position(); }
    GameObject* Make(const std::string& name, Vector3 at) {
        return Instantiate(Template{kBosses + name}, at);
    }
    // Long enough after a hit that the hero takes the next one.
    void Vulnerable() { hero()->immortalTime = 0; }
};

// Scales only her starting health, through an override on the template; her maximum is not
// touched. A share of 0.6 gives 350 * 0.6 = 210, and 1 gives the full 350.
json Boss(float healthShare = 1) {
    int max = 350;
    return {{"id", 800},
            {"name", "Boss"},
            {"template", kBosses + "SildraEasy"},
            {"position", {8, 1.1}},
            {"overrides", {{{"type", "BossSildra"}, {"health", int(float(max) * healthShare)}}}}};
}

// Passes a null object on as a null sword, so a template that fails to load ends in the caller's
// assertion instead of a crash.
SildraSwordBullet* Sword(GameObject* go) { return go ? go->GetComponent<SildraSwordBullet>() : nullptr; }
}  // namespace

TEST(SildraLightSword, RisingUnderTheHeroHitsOnceAndIsNotCountedAsAFlyingHit) {
    Arena a;
    Vector3 h = a.heroAt();
    GameObject* go = a.Make("SildraSwordBullet", h + Vector3{0, -0.25f, 0});
    // Held through a Ref because the sword destroys itself during the test. The Ref then reads as
    // false, where a raw pointer would dangle.
    Ref<SildraSwordBullet> sword = Sword(go);
    ASSERT_TRUE(sword);
    int before = a.hero()->health();
    // Copied first, since the field itself counts down while the game runs. The two runs then
    // bracket its end: 0.1 s before it nothing has happened, and 0.2 s later, 0.1 s past it, the
    // hit is done.
    float wait = sword->creationTime;
    a.game.Run(wait - 0.1);
    EXPECT_EQ(a.hero()->health(), before) << "not before creationTime runs out";
    EXPECT_TRUE(sword);
    a.game.Run(0.2);
    EXPECT_EQ(a.hero()->health(), before - 10);
    EXPECT_FALSE(sword) << "gone with its rise hit";
    // Only a hit by a sword in flight adds to this count, so a rise from below costs health
    // without spoiling the no-hit achievement.
    EXPECT_EQ(SildraSwordsCounter::hits, 0);
}

TEST(SildraLightSword, NothingWhileTheHeroIsLocked) {
    Arena a;
    Vector3 h = a.heroAt();
    Ref<SildraSwordBullet> sword = Sword(a.Make("SildraSwordBullet", h + Vector3{0, -0.25f, 0}));
    ASSERT_TRUE(sword);
    // Locking the hero freezes the whole sword: neither its countdown nor its push timer moves and
    // it stays at its height. That is why the checks after 3 s can ask for exact equality.
    a.hero()->lockPlayer = true;
    float creation = sword->creationTime;
    Vector3 at = sword->transform()->position();
    int before = a.hero()->health();
    a.game.Run(3);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->creationTime, creation);
    EXPECT_EQ(sword->pushTime, 0);
    EXPECT_EQ(sword->transform()->position().y, at.y);
    EXPECT_EQ(a.hero()->health(), before);
    a.hero()->lockPlayer = false;
    // The countdown resumes from its full value, as none of it was used up during the lock, so
    // creation + 0.1 is just past the rise.
    a.game.Run(creation + 0.1);
    EXPECT_FALSE(sword) << "the countdown runs again once the hero is free";
    EXPECT_LT(a.hero()->health(), before);
}

TEST(SildraLightSword, AwayFromTheHeroItHoversAimsAndFliesIntoHimCountingTheHit) {
    Arena a;
    Vector3 h = a.heroAt();
    // Three units to the side keeps the hero out of reach of the rise, so the sword survives it
    // and goes on to hover, aim and fly.
    Ref<SildraSwordBullet> sword = Sword(a.Make("SildraSwordBullet", h + Vector3{3, -0.25f, 0}));
    ASSERT_TRUE(sword);
    Vector3 start = sword->transform()->position();
    int before = a.hero()->health();
    // Lands between two phases: the rise is over, which initPush shows, but the flight has not
    // begun, which inited shows. Changing the sword's timings can move this moment out of the
    // aiming phase.
    a.game.Run(sword->creationTime + 1.7);
    ASSERT_TRUE(sword);
    EXPECT_FALSE(sword->inited) << "still aiming";
    EXPECT_TRUE(sword->initPush);
    Vector3 hover = sword->transform()->position();
    EXPECT_NEAR(hover.y, start.y + 1, 0.05f) << "risen to 1 above its start";
    EXPECT_NEAR(hover.x, start.x, 0.01f);
    Vector2 up = sword->transform()->up();
    // The aim point is 1 above the hero's origin, not his feet. Both vectors have length 1, so
    // their dot product is the cosine of the angle between them, and above 0.99 means the sword
    // points within about 8 degrees of him.
    Vector2 toHero = Vector2{h.x - hover.x, h.y + 1 - hover.y}.normalized();
    EXPECT_GT(up.x * toHero.x + up.y * toHero.y, 0.99f) << "turned to the hero";
    EXPECT_EQ(a.hero()->health(), before);
    // The sword vanishes on contact, so waiting for the Ref to empty is waiting for the hit.
    ASSERT_TRUE(a.game.RunUntil([&] { return !sword; }, 120));
    EXPECT_EQ(a.hero()->health(), before - 10);
    EXPECT_EQ(SildraSwordsCounter::hits, 1);
}

TEST(SildraRingSword, FliesAtOnceAndLeavesItsGroundSwordBrokenOnlyWithInitByHitGround) {
    for (bool broken : {false, true}) {
        Arena a;
        // Above and beside the hero, pointing down into the ground.
        GameObject* go = a.Make("SildraRingSword", {4, 2.5f, 0});
        Ref<SildraSwordBullet> sword = Sword(go);
        ASSERT_TRUE(sword);
        // Set after the sword is made but before the first step, so the flag is in place for its
        // whole flight.
        sword->initByHitGround = broken;
        // A sword flies along its own up direction, so half a turn sends it straight down at x 4.
        go->transform()->SetEulerAngles({0, 0, 180});
        // Taken while the sword still exists, as the ground sword can only be reached through it.
        // Afterwards this Ref tells whether it survived.
        Ref<GameObject> ground = sword->lightSword;
        ASSERT_TRUE(ground);
        a.game.Step(2);
        EXPECT_TRUE(sword->inited) << "no rise, no aim";
        EXPECT_LT(sword->transform()->position().y, 2.5f);
        ASSERT_TRUE(a.game.RunUntil([&] { return !sword; }, 120)) << broken;
        ASSERT_TRUE(ground) << "the ground sword stays in the world when the sword goes";
        EXPECT_TRUE(ground->activeSelf());
        // It has to be detached before the flying sword is destroyed, because a child goes with
        // its parent.
        EXPECT_EQ(ground->transform()->parent(), nullptr);
        EXPECT_NEAR(ground->transform()->position().x, 4, 0.01f);
        Destructable* prop = ground->GetComponent<Destructable>();
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->dead, broken);
        a.game.Run(1);
        // The broken one still exists right after the landing, already marked dead, and is gone
        // within the next second. The unbroken one stays for good as far as this run shows.
        EXPECT_EQ(bool(ground), !broken) << "a broken one is removed, an unbroken one stands";
    }
}

TEST(SildraRingSword, OneThatMeetsNothingGoesAfterItsFlightLimit) {
    Arena a;
    // Left unrotated, it flies up from y 3 with nothing to meet, so only the flight limit can end
    // it. The checks stand 0.5 s on either side of that limit.
    Ref<SildraSwordBullet> sword = Sword(a.Make("SildraRingSword", {4, 3, 0}));
    ASSERT_TRUE(sword);
    a.game.Run(SildraSwordBullet::kFlightLimit - 0.5);
    ASSERT_TRUE(sword) << "straight up, into nothing";
    EXPECT_GT(sword->transform()->position().y, 60);
    a.game.Run(1);
    EXPECT_FALSE(sword);
}

TEST(SildraRingSword, NeverHitsByRising) {
    Arena a;
    int before = a.hero()->health();
    Vector3 h = a.heroAt();
    Ref<SildraSwordBullet> sword = Sword(a.Make("SildraRingSword", h + Vector3{0.9f, 0, 0}));
    ASSERT_TRUE(sword);
    sword->useInstantDamage = true;                   // even so: a sword that flies at once never rises
    sword->transform()->SetEulerAngles({0, 0, -90});  // away to the right
    a.game.Run(1);
    EXPECT_EQ(a.hero()->health(), before);
}

TEST(SildraCurse, CountsDownThreeTwoOneOverTheHeroThenAsksForWater) {
    // At full health she stays in her first stage, which leaves a request for water standing.
    Arena a(json::array({Boss(1)}));
    BossSildra* boss = a.game.Object("Boss")->GetComponent<BossSildra>();
    ASSERT_EQ(BossSildra::sildra.get(), boss);
    a.hero()->transform()->SetPosition({3, 0.02f, 0});  // away from the template's own origin
    a.game.Step(2);
    GameObject* go = a.Make("SildraCorruptionBuff", a.heroAt());
    // Parenting comes after creation because the curse holds itself at a local height of 2, which
    // is above the hero only when he is its parent.
    go->transform()->SetParent(a.hero()->transform());
    Ref<SildraCorruptionBuff> curse = go->GetComponent<SildraCorruptionBuff>();
    // The names carry their index, so the sprite shown reveals which entry was picked. The time
    // left is rounded up: 2.98 shows n3, 1.5 shows n2 and 0.5 shows n1. An error of one would
    // bring n4 or n0 into the list.
    curse->numbers = {"n0", "n1", "n2", "n3", "n4"};
    curse->riseTime = 3;
    ASSERT_TRUE(curse->riseEffectObject);
    EXPECT_EQ(curse->riseEffectObject->transform()->position().x, a.heroAt().x) << "its effect over the hero";
    std::vector<std::string> shown;
    // Three seconds are 180 frames at 60 a second, so 400 leaves room and still ends the loop if
    // the curse never goes.
    for (int frame = 0; frame < 400 && curse; ++frame) {
        // Read before the step because the curse may be gone after it. If 0.01 was left, the frame
        // takes it to 0.01 - 0.0167, below 0, and that same frame must raise the request.
        float left = curse->riseTime;
        EXPECT_FALSE(boss->corruptionReady);
        a.game.Step(1);
        if (!curse) {
            EXPECT_LT(left - 1.f / 60, 0.f) << "asks in the frame it drops below 0";
            break;
        }
        EXPECT_EQ(curse->transform()->localPosition().y, 2);
        std::string s = curse->renNumber->sprite;
        EXPECT_EQ(curse->renShadow->sprite, s);
        // Records a sprite only when it changes, turning some 180 frames into the short sequence
        // compared below.
        if (shown.empty() || shown.back() != s) shown.push_back(s);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"n3", "n2", "n1"}));
    EXPECT_TRUE(boss->corruptionReady);
}

TEST(SildraCurse, ACurseThatOutlivesHerGoesAtOnceWithoutWater) {
    Arena a(json::array({Boss(1)}));
    BossSildra* boss = a.game.Object("Boss")->GetComponent<BossSildra>();
    GameObject* go = a.Make("SildraCorruptionBuff", a.heroAt());
    go->transform()->SetParent(a.hero()->transform());
    Ref<SildraCorruptionBuff> curse = go->GetComponent<SildraCorruptionBuff>();
    a.game.Step(5);
    ASSERT_TRUE(curse);
    // Damage equal to what she has left kills her in one call, while the curse is still counting.
    boss->TakeInstantDamage(boss->CurHealth());
    a.game.Step(2);
    EXPECT_FALSE(curse);
    // Leaves time for a late request: a curse that merely hid itself and kept counting could still
    // bring a water here.
    a.game.Run(4);
    EXPECT_TRUE(a.game.FindAll<SildraCorruptedWater>().empty());
}

TEST(SildraWater, StageTwoPutsItAtTheMarkerNearestTheHeroesGroundAndStrengthensItThere) {
    json markers = json::array();
    markers.push_back({{"id", 700},
                       {"name", "Mark Left"},
                       {"position", {-4, 0}},
                       {"components", {{{"type", "CorruptionPoint"}}}}});
    markers.push_back({{"id", 701},
                       {"name", "Mark Right"},
                       {"position", {5, 0}},
                       {"components", {{{"type", "CorruptionPoint"}}}}});
    markers.push_back(Boss(0.6f));
    Arena a(markers);
    BossSildra* boss = a.game.Object("Boss")->GetComponent<BossSildra>();
    // Brings her down to 60 percent of her maximum, the level at which her second stage begins.
    // The multiplication comes first so that whole numbers do not turn 60 / 100 into 0.
    boss->TakeInstantDamage(boss->CurHealth() - boss->MaxHealth() * 60 / 100);
    boss->_throwDelay = 999;  // no pike throw holds the stage while the waters are placed
    ASSERT_TRUE(a.game.RunUntil([&] { return boss->enterStageTwo; }, 60));
    auto waters = [&] { return a.game.FindAll<SildraCorruptedWater>(); };
    // Asks for one water as though the hero had last stood at the given spot. The ground point is
    // written on both sides of the request, so that the request and the steps after it start from
    // the same value. Within three steps the request must be used up.
    auto place = [&](Vector2 heroGround) {
        a.hero()->lastCharacterGround = heroGround;
        boss->PushCorruption({});
        a.hero()->lastCharacterGround = heroGround;
        a.game.Step(3);
        EXPECT_FALSE(boss->corruptionReady);
    };
    // From -1 the left marker at -4 is 3 away and the right one at 5 is 6 away, so the left wins.
    // The next call, from -2, is 2 against 7 and picks it again; the last, from 3, is 7 against 2
    // and picks the right.
    place({-1, 0});
    ASSERT_EQ(waters().size(), 1u);
    EXPECT_EQ(waters()[0]->transform()->position().x, -4);
    ASSERT_EQ(boss->waterList.size(), 1u) << "the water joined her list";
    EXPECT_EQ(boss->corruptionPoints.size(), 2u);
    place({-2, 0});
    ASSERT_EQ(waters().size(), 1u) << "the same marker strengthens the water there";
    // A marker holds one water at most. The second request there doubles the damage multiplier
    // instead of stacking another object on the same spot.
    EXPECT_EQ(waters()[0]->GetComponent<ObjectDPT>()->multiply, 2);
    place({3, 0});
    ASSERT_EQ(waters().size(), 2u);
    EXPECT_EQ(boss->waterList.size(), 2u);
}

TEST(SildraWater, WatersAndSummonsWithoutHerRemoveThemselves) {
    // Builds a bare object whose only behaviour is to watch for her, so its removal can come from
    // nothing else.
    auto guard = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<BossSildraTrecker>();
        return Ref<GameObject>(go);
    };
    {
        Arena a;
        Ref<GameObject> lost = a.Make("SildraCorruptedWater", {2, 0, 0});
        Ref<GameObject> summon = guard("Summon");
        a.game.Step(2);
        EXPECT_FALSE(lost) << "a water made while she is gone";
        EXPECT_FALSE(summon) << "a summon while she is gone";
    }
    Arena a(json::array({Boss(1)}));
    BossSildra* boss = a.game.Object("Boss")->GetComponent<BossSildra>();
    ASSERT_EQ(BossSildra::sildra.get(), boss);
    Ref<GameObject> kept = a.Make("SildraCorruptedWater", {2, 0, 0});
    Ref<GameObject> guarded = guard("Guarded");
    a.game.Step(2);
    ASSERT_TRUE(kept);
    ASSERT_EQ(boss->waterList.size(), 1u);
    EXPECT_TRUE(guarded);
    boss->TakeInstantDamage(boss->CurHealth());
    a.game.Step(2);
    EXPECT_FALSE(guarded) << "the summon goes with her death";
    // Her absence matters to a water only as it starts: one made without her removes itself, one
    // that had already joined her list stays after her death.
    EXPECT_TRUE(kept) << "waters outlast her";
}

namespace {
// Builds a parent with two end markers and a beam, using the ids from id to id + 3. Callers must
// space their ids by at least 4. The beam refers to itself for its collider and line, and to the
// two markers for its ends.
json Strike(int id, Vector2 from, Vector2 to) {
    return {{"id", id},
            {"name", "Strike " + std::to_string(id)},
            {"children", json::array({{{"id", id + 1}, {"name", "A"}, {"position", {from.x, from.y}}},
                                      {{"id", id + 2}, {"name", "B"}, {"position", {to.x, to.y}}},
                                      {{"id", id + 3},
                                       {"name", "Beam"},
                                       {"components",
                                        {{{"type", "EdgeCollider2D"}, {"isTrigger", true}},
                                         {{"type", "LineRenderer"}},
                                         {{"type", "LightStrike"},
                                          {"damage", 5},
                                          {"edge", id + 3},
                                          {"line", id + 3},
                                          {"useDebug", true},
                                          {"debug_a", id + 1},
                                          {"debug_b", id + 2}}}}}})}};
}
}  // namespace

TEST(SildraLightStrikes, HurtOncePerPauseHoldStillWhilePausedAndGoWithAnEnd) {
    // The beam runs from x -2 to 2 at height 0.9, so it passes through the hero at x 0.
    Arena a(json::array({Strike(600, {-2, 0.9f}, {2, 0.9f})}));
    LightStrike* strike = a.game.Find<LightStrike>();
    ASSERT_TRUE(strike);
    ASSERT_TRUE(strike->inited);
    // A hero standing in the beam: one hit, then a pause of damageTime and at most one step more.
    std::vector<float> hitAt;
    for (int frame = 0; frame < 60; ++frame) {
        // Removes the hero's own protection after a hit in each frame, leaving the strike's pause
        // as the only thing that spaces the hits.
        a.Vulnerable();
        int before = a.hero()->health();
        a.game.Step(1);
        if (a.hero()->health() < before) {
            EXPECT_EQ(before - a.hero()->health(), strike->damage);
            hitAt.push_back(Time::time());
        }
    }
    ASSERT_GE(hitAt.size(), 6u);
    for (size_t i = 1; i < hitAt.size(); ++i) {
        EXPECT_GE(hitAt[i] - hitAt[i - 1], strike->damageTime - 1e-4f);
        EXPECT_LE(hitAt[i] - hitAt[i - 1], strike->damageTime + 2 * Time::fixedDeltaTime() + 1e-4f);
    }

    // A global switch, so it must be set back before the rest of the test, which needs the game to
    // run again.
    UIPauseManager::SetPaused(true);
    float delay = strike->damageDelay;
    int paused = a.hero()->health();
    for (int i = 0; i < 30; ++i) {
        // Kept up during the pause as well, so unchanged health proves that the strike waits and
        // not that the hero is protected.
        a.Vulnerable();
        a.game.Step(1);
    }
    EXPECT_EQ(a.hero()->health(), paused);
    EXPECT_EQ(strike->damageDelay, delay) << "the pause countdown waits too";
    UIPauseManager::SetPaused(false);

    // Ends moved after set-up: the picture follows, the contact line does not.
    std::vector<Vector2> edge = strike->edge->points;
    a.game.Object("Strike 600/B")->transform()->SetPosition({2, 3, 0});
    a.game.Step(2);
    EXPECT_EQ(strike->line->points[1].y, 3);
    EXPECT_EQ(strike->edge->points, edge);

    Ref<LightStrike> gone = strike;
    // Losing either marker leaves the beam without an end to draw to; here the first one goes and
    // the strike must remove itself.
    Destroy(a.game.Object("Strike 600/A"));
    a.game.Step(2);
    EXPECT_FALSE(gone);
}

TEST(SildraLightStrikes, PhonesSetUpTenStrikesAndNoMore) {
    for (Platform p : {Platform::Desktop, Platform::Android}) {
        json strikes = json::array();
        // Eleven is one more than a phone allows. The strikes hang at height 8, well above the
        // hero, and the ids step by 10 because each strike uses four.
        for (int i = 0; i < 11; ++i) strikes.push_back(Strike(600 + 10 * i, {-20.f + i, 8}, {-19.f + i, 8}));
        // Must come before the arena, since strikes check the platform and the count while the
        // scene loads.
        Device::SetPlatform(p);
        Arena a(strikes);
        size_t left = a.game.FindAll<LightStrike>().size();
        EXPECT_EQ(left, p == Platform::Android ? 10u : 11u);
        // The strike turned away on a phone is not counted either, so the count matches the
        // strikes that exist.
        EXPECT_EQ(LightStrike::counter, p == Platform::Android ? 10 : 11);
    }
}

TEST(SildraLightStrikes, TheCleanerAndStageTwoClearConnectorsAndStrikes) {
    // Two strikes, but only the first is tied to a connector below. The cleaner has to find the
    // second by itself.
    Arena a(json::array({Strike(600, {-20, 8}, {-18, 8}), Strike(620, {-10, 8}, {-8, 8})}));
    GameObject* connector = GameObject::Create("Connector");
    auto* c = connector->AddComponent<SildraLightSword>();
    Ref<GameObject> owned = a.game.Object("Strike 600/Beam");
    c->currentStrike = owned->GetComponent<LightStrike>();
    Ref<GameObject> connectorRef = connector;
    // The cleaner reaches connectors through this static list, so one made by hand has to be
    // entered. The arena does not reset the list, which is why the test empties it at the end;
    // otherwise it would keep a pointer to a destroyed object.
    SildraLightSword::swordConnectors = {c};
    GameObject* cleanerGo = GameObject::Create("Cleaner");
    cleanerGo->AddComponent<SildraObjectsCleaner>()->CleanAll();
    a.game.Step(1);
    EXPECT_FALSE(connectorRef);
    EXPECT_FALSE(owned);
    EXPECT_TRUE(a.game.FindAll<LightStrike>().empty());
    SildraLightSword::swordConnectors.clear();
}

TEST(SildraLightStrikes, HerSecondStageClearsTheStrikesOfTheFirst) {
    Arena a(json::array({Strike(600, {-20, 8}, {-18, 8}), Boss(1)}));
    BossSildra* boss = a.game.Object("Boss")->GetComponent<BossSildra>();
    ASSERT_TRUE(a.game.RunUntil([&] { return boss->isStarted; }, 60));
    // The count returns to 0 although one strike still stands, so during her fight it does not
    // tell how many exist in the scene.
    EXPECT_EQ(LightStrike::counter, 0) << "her first stage starts the count anew";
    ASSERT_EQ(a.game.FindAll<LightStrike>().size(), 1u);
    // With a maximum of 350 this takes 350 - 210 = 140 health, enough to start the second stage.
    boss->TakeInstantDamage(boss->CurHealth() - boss->MaxHealth() * 60 / 100);
    ASSERT_TRUE(a.game.RunUntil([&] { return boss->enterStageTwo; }, 60));
    a.game.Step(1);
    EXPECT_TRUE(a.game.FindAll<LightStrike>().empty());
}

TEST(SildraSwordsCounter, TheNoHitAchievementNeedsAFightWithoutAFlyingHit) {
    json extra = json::array();
    extra.push_back({{"id", 500},
                     {"name", "Achievements"},
                     {"components", {{{"type", "AchievementsBase"}}, {{"type", "AchievementManager"}}}}});
    extra.push_back({{"id", 501},
                     {"name", "Counter"},
                     {"components", {{{"type", "SildraSwordsCounter"}, {"cutscene", 502}}}},
                     {"children", {{{"id", 502}, {"name", "Closing"}, {"active", false}}}}});
    // Each row sets the hits, whether the hero restarts, and how often the achievement condition
    // is then counted. The third shows that a restart wipes the earlier hit: 1 becomes 0 and the
    // fight counts again.
    struct Case {
        const char* what;
        int hits;
        bool restart;
        int counted;
    } cases[] = {{"no hit", 0, false, 1}, {"one hit", 1, false, 0}, {"a hit, then a restart", 1, true, 1}};
    for (const Case& c : cases) {
        Arena a(extra);
        EXPECT_EQ(SildraSwordsCounter::hits, 0) << "enabling the counter starts from 0";
        // Set after the arena is built, because the counter zeroes the hits when it is enabled.
        SildraSwordsCounter::hits = c.hits;
        if (c.restart) a.hero()->Restart();
        // Locks the hero and settles the achievement at once, but opens the closing scene only
        // after a delay. Hence it is still inactive right after the call and active 1.6 s later.
        a.game.Find<SildraSwordsCounter>()->CheckConditions();
        EXPECT_TRUE(a.hero()->lockPlayer) << c.what;
        EXPECT_EQ(AchievementManager::CheckCondition("SildraEvasion", "EvasionCounter"), c.counted) << c.what;
        EXPECT_FALSE(a.game.Object("Counter/Closing")->activeSelf());
        a.game.Run(1.6);
        EXPECT_TRUE(a.game.Object("Counter/Closing")->activeSelf()) << c.what;
    }
}

TEST(SildraCurse, HerSpeechCountsForItsAchievementThenCursesTheHeroAndTheWaterFollows) {
    for (Platform p : {Platform::Desktop, Platform::Android}) {
        json extra = json::array();
        extra.push_back({{"id", 500},
                         {"name", "Achievements"},
                         {"components", {{{"type", "AchievementsBase"}}, {{"type", "AchievementManager"}}}}});
        extra.push_back(Boss(1));
        Device::SetPlatform(p);
        Arena a(extra);
        BossSildra* boss = a.game.Object("Boss")->GetComponent<BossSildra>();
        boss->TakeInstantDamage(boss->CurHealth() - boss->MaxHealth() * 60 / 100);
        boss->_throwDelay = 999;
        ASSERT_TRUE(a.game.RunUntil([&] { return boss->enterStageTwo; }, 60));
        // A phone with more than four waters gets no further curse.
        if (p == Platform::Android)
            for (int i = 0; i < 5; ++i) a.Make("SildraCorruptedWater", {-30.f - 3 * float(i), 0, 0});
        a.game.Step(2);
        // The baseline for the final counts: 0 on desktop, so exactly one water and one list entry
        // are expected there.
        size_t waters = a.game.FindAll<SildraCorruptedWater>().size();
        // Fills the damage tally up to its threshold directly, which brings on the speech without
        // having to wound her.
        boss->takenDamage = boss->takenDamagePerCorruption;
        // Waits for the start and then for the end. Waiting only for the end would succeed at
        // once, before she has begun to speak.
        ASSERT_TRUE(a.game.RunUntil([&] { return boss->_speechActive; }, 120));
        ASSERT_TRUE(a.game.RunUntil([&] { return !boss->_speechActive; }, 300));
        EXPECT_GT(AchievementManager::CheckCondition("TVE_001", "Yklonenee"), 0) << "her speech survived";
        a.game.Step(1);
        SildraCorruptionBuff* curse = a.game.Find<SildraCorruptionBuff>();
        if (p == Platform::Android) {
            EXPECT_FALSE(curse);
            continue;
        }
        ASSERT_TRUE(curse);
        EXPECT_EQ(curse->transform()->parent(), a.hero()->transform());
        ASSERT_TRUE(a.game.RunUntil([&] { return !a.game.Find<SildraCorruptionBuff>(); }, 400));
        a.game.Step(3);
        EXPECT_EQ(a.game.FindAll<SildraCorruptedWater>().size(), waters + 1)
            << "no marker: the water goes to 0, 0";
        EXPECT_EQ(boss->waterList.size(), waters + 1);
    }
}

TEST(SildraLightSword, HerFirstStageRaisesThemUnderTheGroundedHero) {
    Arena a(json::array({Boss(1)}));
    BossSildra* boss = a.game.Object("Boss")->GetComponent<BossSildra>();
    // Holds off her shadow step, so that the swords are what she turns to.
    boss->_shadowStepDelay = 999;
    ASSERT_TRUE(a.game.RunUntil([&] { return a.game.Find<SildraSwordBullet>() != nullptr; }, 300));
    // Read in the frame the sword is first found, before its rise can move it. The expected place,
    // 0.25 below the hero, is the offset the tests above use when they make a sword by hand.
    Vector3 s = a.game.Find<SildraSwordBullet>()->transform()->position();
    Vector3 h = a.heroAt();
    EXPECT_NEAR(s.x, h.x, 0.05f);
    EXPECT_NEAR(s.y, h.y - 0.25f, 0.05f);
}
