// World objects at their edges, each in the small flat_ground fixture with only the objects it needs.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/CharKeyBag.h"
#include "world/DoorSystem.h"
#include "world/FreezingHandler.h"
#include "world/FreezingLevel.h"
#include "world/Key.h"
#include "world/ObjectDPT.h"
#include "world/PortalManager.h"
#include "world/SildraFlamesSpawner.h"
#include "world/Wave.h"

namespace {
// flat_ground (ground from x = -4 to 16, the hero at the origin) with `extra` objects added.
struct WorldLevel {
    // Owns the scene in which the hero lives. The hero pointer below is raw and valid for as long
    // as this game exists.
    TestGame game;
    Character* hero = nullptr;

    explicit WorldLevel(const nlohmann::json& extra) {
        nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
        for (const auto& o : extra) doc["objects"].push_back(o);
        game.LoadSceneText(doc.dump(), "flat_ground");
        // The objects have to be in the scene text before this run, so that they start together
        // with the level. By its end the active character is set and standing.
        game.Run(0.3);
        hero = Character::activeCharacter.get();
    }
    // Puts the hero just above the ground, whatever his height was before.
    void Place(float x) const { TestGame::Place(*hero, x, 0.02f); }
};

// A frozen level: its set-up's default difficulty decides whether the cold is there at all.
nlohmann::json ColdWithFireAt(float x, const char* diffDefault = "HARD") {
    // The level set-up must stay the first element, since one test removes it by its index 0.
    return nlohmann::json::array(
        {{{"id", 899},
          {"name", "Level Setup"},
          {"components",
           {{{"type", "CharHandler"}, {"startPosition", {0, 0.02}}, {"diffDefault", diffDefault}}}}},
         {{"id", 900}, {"name", "Cold"}, {"components", {{{"type", "FreezingLevel"}}}}},
         {{"id", 901},
          {"name", "Fire Pit"},
          {"position", {x, 0}},
          {"components", {{{"type", "FirepitHandler"}}}}}});
}
}  // namespace

TEST(WorldCold, FillsInTwentyFiveSecondsThenHurtsInGrowingSteps) {
    // The fire is 12 from the hero, too far to warm him.
    WorldLevel level(ColdWithFireAt(12));
    FreezingHandler* cold = FreezingHandler::freezingHandler.get();
    ASSERT_TRUE(cold && cold->gameObject() == level.hero->gameObject());
    float start = cold->currentFreezingLevel();
    level.game.Run(5);
    EXPECT_NEAR(cold->currentFreezingLevel() - start, 20.f, 0.2f) << "4 a second";
    // The full climb of 100 at 4 a second would take 25 s. Setting the meter just below the top
    // makes it full in the next frame and starts the clock for the table.
    cold->currentFreezingLevel(99.99f);
    int health = level.hero->health();
    // The first step 1 s after the meter is full takes 10, then 15, 20 every 5 s.
    struct Step {
        double after;  // seconds since full
        int lost;      // health lost since full
    } steps[] = {{0.9, 0}, {1.1, 10}, {5.9, 10}, {6.2, 25}, {11.2, 45}};
    double now = 0;
    for (const auto& s : steps) {
        // The times in the table count from the full meter, so each run covers just the difference
        // to the row before. The losses add up in the same way: 10 at 1 s, 25 at 6 s and 45 at 11
        // s.
        level.game.Run(s.after - now);
        now = s.after;
        EXPECT_EQ(health - level.hero->health(), s.lost) << s.after;
        EXPECT_FLOAT_EQ(cold->currentFreezingLevel(), 100.f) << "never above full";
    }
}

// The level's own default decides, not the difficulty being played; without a set-up the cold waits.
TEST(WorldCold, ALevelWhoseDefaultIsEasyHasNoCold) {
    // Played on easy (no hero choice in the scene): a hard default still freezes.
    for (const char* diffDefault : {"EASY", "HARD"}) {
        WorldLevel level(ColdWithFireAt(12, diffDefault));
        bool cold = std::string(diffDefault) == "HARD";
        EXPECT_EQ(level.hero->GetComponent<FreezingHandler>() != nullptr, cold) << diffDefault;
        // On an easy default the Cold object itself is removed, and not just its effect on the
        // hero.
        EXPECT_EQ(level.game.Object("Cold") != nullptr, cold) << diffDefault;
    }
    nlohmann::json noSetUp = ColdWithFireAt(12);
    // Index 0 is the level set-up. Without it the Cold object stays in the scene and waits, where
    // an easy default would have removed it.
    noSetUp.erase(0);
    WorldLevel level(noSetUp);
    EXPECT_EQ(level.hero->GetComponent<FreezingHandler>(), nullptr) << "no set-up yet";
    EXPECT_FALSE(level.game.Find<FreezingLevel>()->isInited) << "still waiting";
}

TEST(WorldCold, AFireWithinTwoThawsAndRestartsTheSteps) {
    struct Case {
        float distance;
        bool thaws;
    } cases[] = {{2.0f, true}, {2.05f, false}, {-2.0f, true}};
    for (const auto& c : cases) {
        WorldLevel level(ColdWithFireAt(6));
        FreezingHandler* cold = FreezingHandler::freezingHandler.get();
        ASSERT_TRUE(cold);
        // The hero is placed and settled first, then the fire is set from his actual position. The
        // distance is then exact, which the close cases 2.0 and 2.05 need.
        level.Place(4);
        level.game.Step(2);
        Vector3 at = level.hero->transform()->position();
        level.game.Object("Fire Pit")->transform()->SetPosition({at.x + c.distance, at.y, 0});
        cold->currentFreezingLevel(60);
        level.game.Run(1);
        // One second near the fire takes 16 off the meter, from 60 to 44. Away from it the cold
        // adds its usual 4 and gives 64.
        EXPECT_NEAR(cold->currentFreezingLevel(), c.thaws ? 44.f : 64.f, 0.3f) << c.distance;
        EXPECT_NEAR(level.hero->transform()->position().x, at.x, 0.01f) << "the hero stood still";
    }
    // Hurt twice at full, warmed for a moment, then full again: the first step is 10 again.
    WorldLevel level(ColdWithFireAt(6));
    FreezingHandler* cold = FreezingHandler::freezingHandler.get();
    cold->currentFreezingLevel(100);
    level.game.Run(6.2);
    // After two hurts, at about 1 s and 6 s, the step counter stands at 3. The next hurt would be
    // the third step, of 20.
    EXPECT_EQ(cold->realTime, 3);
    // From 5 the fire at 6 is within reach. Two frames there are enough to set the counter back to
    // 1, although the meter has barely dropped.
    level.Place(5);
    level.game.Step(2);
    EXPECT_EQ(cold->realTime, 1);
    EXPECT_LT(cold->currentFreezingLevel(), 100.f);
    // Back at 0 he is 6 from the fire, so the cold rises again and the steps can start from 10.
    level.Place(0);
    level.game.Step(2);
    cold->currentFreezingLevel(100);
    int health = level.hero->health();
    level.game.Run(1.1);
    EXPECT_EQ(health - level.hero->health(), 10);
}

TEST(WorldPortal, OpensWithinSevenAndClosesBeyondFourAfterThePassage) {
    // At 10 the portal is more than 7 from both the spawn and the place at -2 used below, so it
    // has not been found before a case moves it.
    const nlohmann::json portal = nlohmann::json::array(
        {{{"id", 900},
          {"name", "Portal"},
          {"position", {10, 0}},
          {"components",
           {{{"type", "BoxCollider2D"}, {"size", {1.2, 2.2}}, {"offset", {0, 1.1}}, {"isTrigger", true}},
            {{"type", "PortalManager"}}}}}});
    struct Case {
        float distance;
        bool opens;
    } cases[] = {{7.0f, true}, {7.05f, false}, {-7.0f, true}, {12.0f, false}};
    for (const auto& c : cases) {
        WorldLevel level(portal);
        auto* p = level.game.Find<PortalManager>();
        level.Place(-2);
        level.game.Step(2);
        Vector3 at = level.hero->transform()->position();
        // The portal is moved and not the hero, with his exact height, so the distance is purely
        // sideways. A distance of 7 still opens it and 7.05 does not.
        p->transform()->SetPosition({at.x + c.distance, at.y, 0});
        level.game.Run(0.5);
        EXPECT_EQ(p->isSearched, c.opens) << c.distance;
        EXPECT_EQ(p->isOpen, c.opens) << c.distance;
        // The volume rises while the portal is open: 0.375 after 0.5 s, or 0.75 a second.
        EXPECT_NEAR(p->portalVolume, c.opens ? 0.375f : 0.f, 0.02f) << c.distance;
    }
    // Walked through, it stays open at 4 and closes for good beyond.
    WorldLevel level(portal);
    auto* p = level.game.Find<PortalManager>();
    // From 3.5 the portal at 10 is 6.5 away, near enough to open before he walks through it.
    level.Place(3.5f);
    level.game.Step(2);
    const float y = level.hero->transform()->position().y;
    p->transform()->SetPosition({10, y, 0});
    level.game.Press("D");
    ASSERT_TRUE(level.game.RunUntil([&] { return level.hero->transform()->position().x > 11; }, 300));
    // Past the 2 s the level start holds the spawn's nearest portal open.
    level.game.Release("D").Run(2);
    EXPECT_TRUE(p->isTriggered) << "the hero passed through it";
    EXPECT_LE(p->forceOpenTimer, 0.f);
    // The hero stands; the portal is set at each distance from it.
    struct Far {
        float distance;
        // The rows share one portal, so their order matters. It is open at 0.5 in the third row,
        // closes at 4.05, and then stays closed at 0.5 in the last row, because the hero has
        // already passed through.
        bool open;
    } walk[] = {{4.0f, true}, {-4.0f, true}, {0.5f, true}, {4.05f, false}, {0.5f, false}};
    for (const auto& w : walk) {
        Vector3 at = level.hero->transform()->position();
        p->transform()->SetPosition({at.x - w.distance, at.y, 0});
        level.game.Step(3);
        EXPECT_EQ(p->isOpen, w.open) << w.distance;
    }
    p->ForceOpen();
    level.game.Step(2);
    EXPECT_TRUE(p->isOpen) << "held open for 2 s";
    // The portal is now over 4 from the hero, who stands beyond 11, so nothing but the forced
    // opening holds it.
    p->transform()->SetPosition({0, 0, 0});
    // With the two frames before, about 1.83 s of the 2 s have passed after this run. The 0.3 s
    // below go past the end.
    level.game.Run(1.8);
    EXPECT_TRUE(p->isOpen);
    level.game.Run(0.3);
    EXPECT_FALSE(p->isOpen) << "and closed again after them";
}

TEST(WorldHazard, PoolTicksDamageTimesMultiplyAfterItsFadeIn) {
    // A tick comes once the countdown drops below 0: the sixth physics step of 0.02 s after the last.
    struct Case {
        float timeToAwake;
        int lostOnEntry;
    } cases[] = {{0, 6}, {3, 0}};
    for (const auto& c : cases) {
        WorldLevel level(nlohmann::json::array({{{"id", 900},
                                                 {"name", "Pool"},
                                                 {"position", {5, 0.05}},
                                                 {"components",
                                                  {{{"type", "ObjectDPT"},
                                                    {"damage", 2},
                                                    {"multiply", 3},
                                                    {"timeToAwake", c.timeToAwake},
                                                    {"masks", {{{"layerMask", 512}}}}}}}}}));
        auto* pool = level.game.Find<ObjectDPT>();
        int start = level.hero->health();
        level.game.Press("D");
        // Stops in the first frame in which the pool reports the hero inside, so the loss checked
        // next is that of his entry alone.
        ASSERT_TRUE(level.game.RunUntil([&] { return pool->overlapChar(); }, 300));
        level.game.Release("D");
        // Damage 2 times multiply 3 makes 6. A pool that is still fading in takes nothing.
        EXPECT_EQ(start - level.hero->health(), c.lostOnEntry) << "the first tick at the first active step";
        if (c.timeToAwake > 0) {
            // Makes sure that at least 0.5 s of the fade-in is left, so that the check for
            // unchanged health covers a real wait.
            ASSERT_LT(pool->delayToAwake, c.timeToAwake - 0.5f);
            level.game.RunUntil([&] { return pool->delayToAwake >= c.timeToAwake; }, 300);
            EXPECT_EQ(level.hero->health(), start) << "harmless while it fades in";
            // Two frames are 0.033 s, so they include at least one physics step of 0.02 s, and the
            // first tick falls in them.
            level.game.Step(2);
            EXPECT_EQ(start - level.hero->health(), 6);
        }
        int h = level.hero->health();
        int ticks = 0;
        // The 72 frames hold 60 physics steps, and with a tick at every sixth step that makes 10.
        // The loss is compared frame by frame, so a double hit would show as 12.
        for (int frame = 0; frame < 72; ++frame) {  // 1.2 s
            level.game.Step(1);
            int lost = h - level.hero->health();
            h = level.hero->health();
            if (lost) {
                EXPECT_EQ(lost, 6) << frame;
                ++ticks;
            }
        }
        EXPECT_EQ(ticks, 10) << c.timeToAwake;
    }
}

namespace {
// Builds a key from its template and overrides just its key_id. The id goes into the name so that
// several keys in a level stay distinct.
nlohmann::json KeyAt(int id, float x, const std::string& keyId) {
    return {{"id", id},
            {"name", "Key " + std::to_string(id)},
            {"template", "templates/world/Key"},
            {"position", {x, 0.6}},
            {"overrides", {{{"type", "Key"}, {"key_id", keyId}}}}};
}
// The DoorSystem entry must stay second in the list of components, since the fly-by test adds its
// camera settings at index 1.
nlohmann::json Door(int id, float x) {
    return {{"id", id},
            {"name", "Door"},
            {"position", {x, 0}},
            {"components",
             {{{"type", "BoxCollider2D"}, {"size", {1, 3}}, {"offset", {0, 1.5}}, {"isTrigger", true}},
              {{"type", "DoorSystem"}, {"key_id", "gold"}, {"needKey", true}}}}};
}
}  // namespace

TEST(WorldDoor, OpensOnlyForItsKeyWhenTheHeroWalksIn) {
    struct Case {
        std::vector<std::string> keys;  // picked up on the way, in order
        bool opens;
    } cases[] = {{{}, false}, {{"silver"}, false}, {{"gold"}, true}, {{"gold", "gold"}, true}};
    for (const auto& c : cases) {
        nlohmann::json objects = nlohmann::json::array(
            {{{"id", 900}, {"name", "Key Bag"}, {"components", {{{"type", "CharKeyBag"}}}}}, Door(901, 8)});
        // The keys lie at 3 and 4 and the door at 8, so one walk to the right picks them up in
        // order before it reaches the door.
        for (size_t i = 0; i < c.keys.size(); ++i)
            objects.push_back(KeyAt(910 + int(i), 3 + float(i), c.keys[i]));
        WorldLevel level(objects);
        auto* door = level.game.Find<DoorSystem>();
        level.game.Press("D");
        ASSERT_TRUE(level.game.RunUntil([&] { return level.hero->transform()->position().x > 9; }, 400));
        level.game.Release("D").Step(2);
        EXPECT_EQ(door->isOpen, c.opens) << c.keys.size();
        // Found means that the hero has touched the door. It is true in each case, also where the
        // door stays shut.
        EXPECT_TRUE(door->isFound);
        EXPECT_EQ(level.game.FindAll<::Key>().size(), 0u) << "every key the hero touched is gone";
        EXPECT_EQ(CharKeyBag::HasKey("gold"), c.opens);
        ASSERT_TRUE(CharKeyBag::keyBag);
        // The bag keeps the order of picking up and does not merge equal keys, so two gold keys
        // give two entries.
        EXPECT_EQ(CharKeyBag::keyBag->keys, c.keys) << "each key once, a twin twice";
    }
}

TEST(WorldDoor, TouchedWithoutTheKeyThenWithItOpensAndStaysOpen) {
    WorldLevel level(
        nlohmann::json::array({{{"id", 900}, {"name", "Key Bag"}, {"components", {{{"type", "CharKeyBag"}}}}},
                               Door(901, 3),
                               KeyAt(910, 7, "gold")}));
    auto* door = level.game.Find<DoorSystem>();
    level.game.Press("D");
    ASSERT_TRUE(level.game.RunUntil([&] { return level.hero->transform()->position().x > 7.5f; }, 400));
    level.game.Release("D").Step(2);
    EXPECT_TRUE(door->isFound);
    EXPECT_FALSE(door->isOpen) << "passed without the key";
    ASSERT_TRUE(CharKeyBag::HasKey("gold"));
    // Walking left takes him from beyond 7.5 to below 2, through the door at 3 a second time and
    // now with the key.
    level.game.Press("A");
    ASSERT_TRUE(level.game.RunUntil([&] { return level.hero->transform()->position().x < 2; }, 400));
    level.game.Release("A").Step(2);
    EXPECT_TRUE(door->isOpen) << "back with the key";
    // A further walk over the door shows that touching it again does not close it.
    level.game.Press("D").Run(1).Release("D").Step(2);
    EXPECT_TRUE(door->isOpen);
}

// A key, a door and a lever each fly the camera once to their target: the hero is held while the camera
// travels, rests and comes back, then walks on; touching them again flies no second time.
TEST(WorldFlyBy, KeysDoorsAndLeversShowTheirTargetHoldingTheHero) {
    const nlohmann::json maker = {
        {"id", 950},
        {"name", "Fly-by"},
        {"components", {{{"type", "HandlyCamera"}, {"handlyCameraPreff", "templates/cameras/FlyBy"}}}}};
    const nlohmann::json target = {{"id", 951}, {"name", "Target"}, {"position", {12, 2}}};
    nlohmann::json door = Door(901, 3);
    // The same target, speed and pause are added to the door here, to the key below, and written
    // out for the lever, so one loop can check all three.
    door["components"][1].update({{"targetForCamera", 951}, {"speed", 15}, {"pause", 1}});
    nlohmann::json key = KeyAt(910, 3, "gold");
    key["overrides"][0].update({{"targetForCamera", 951}, {"speed", 15}, {"pause", 1}});
    const nlohmann::json lever = {
        {"id", 920},
        {"name", "Lever"},
        {"position", {3, 0}},
        {"components",
         {{{"type", "BoxCollider2D"}, {"size", {1, 2}}, {"offset", {0, 1}}, {"isTrigger", true}},
          {{"type", "HandleTrigger"}, {"targetForCamera", 951}, {"speed", 15}, {"pause", 1}}}}};
    // Each of the three things stands at 3 in a level of its own, so the same steps and limits fit
    // them all.
    for (const auto& thing : {door, key, lever}) {
        WorldLevel level(nlohmann::json::array(
            {{{"id", 900}, {"name", "Key Bag"}, {"components", {{{"type", "CharKeyBag"}}}}},
             maker,
             target,
             thing}));
        const std::string name = thing["name"];
        level.game.Press("D");
        // D stays pressed from here to the end of the flight. The hero standing still can
        // therefore come just from the lock, and his walking on needs no new key press.
        ASSERT_TRUE(level.game.RunUntil([&] { return level.hero->lockPlayer; }, 300)) << name;
        GameObject* camera = level.game.Object("FlyByCamera");
        ASSERT_TRUE(camera) << name;
        float heroX = level.hero->transform()->position().x;
        ASSERT_TRUE(level.game.RunUntil(
            [&] { return std::fabs(camera->transform()->position().x - 12) < 0.3f; }, 120))
            << name << ": the camera reaches the target";
        EXPECT_NEAR(level.hero->transform()->position().x, heroX, 0.05f) << name << ": held on D";
        ASSERT_TRUE(level.game.RunUntil([&] { return !level.hero->lockPlayer; }, 300)) << name;
        // The camera is looked up by name because it has been removed, and the pointer taken
        // during the flight must not be used any more.
        EXPECT_EQ(level.game.Object("FlyByCamera"), nullptr) << name << ": back and gone";
        level.game.Run(0.5);
        EXPECT_GT(level.hero->transform()->position().x, heroX + 0.5f) << name << ": walks on";
        // Walks him back to the left, over the place of the first touch, to see whether that
        // starts another flight.
        level.game.Release("D").Press("A").Run(1.2).Release("A").Step(2);
        EXPECT_FALSE(level.hero->lockPlayer) << name << ": no second fly-by";
        EXPECT_EQ(level.game.Object("FlyByCamera"), nullptr) << name;
    }
}

namespace {
// A surface of 30 points (6 units) at y 0.6 starting at x0, with a trigger box under it as in the levels.
nlohmann::json Water(float x0) {
    // The box is 6 wide with its centre offset by 3, so it covers the surface from x0 to x0 + 6
    // and reaches 0.6 down from it. The id 900 in the Wave entry refers to this same object, which
    // carries the line and the edge.
    return nlohmann::json::array(
        {{{"id", 900},
          {"name", "Water Surface"},
          {"position", {x0, 0.6}},
          {"components",
           {{{"type", "BoxCollider2D"}, {"size", {6, 0.6}}, {"offset", {3, -0.3}}, {"isTrigger", true}},
            {{"type", "EdgeCollider2D"}, {"isTrigger", true}},
            {{"type", "LineRenderer"}},
            {{"type", "Wave"},
             {"APoint", 901},
             {"BPoint", 902},
             {"waterInLine", 900},
             {"lineCollider", 900}}}},
          {"children",
           {{{"id", 901}, {"name", "A"}, {"position", {x0, 0.6}}},
            {{"id", 902}, {"name", "B"}, {"position", {x0 + 6, 0.6}}}}}}});
}
float MinHeight(const Wave& w) {
    // Starting from 0 means that a flat or raised surface gives 0, so a negative result is a real
    // dent.
    float m = 0;
    for (const auto& v : w.vertex) m = std::min(m, v.y);
    return m;
}
}  // namespace

TEST(WorldWater, DentOnlyInsideTheEndsThenRipplesOut) {
    // The hero comes down into the water at point i; a dent needs 2 < i < size - 3.
    struct Case {
        int i;
        bool dents;
    } cases[] = {{2, false}, {3, true}, {15, true}, {26, true}, {27, false}};
    for (const auto& c : cases) {
        const float heroX = 8;
        // The points lie 0.2 apart, and the water is shifted so that point i is right under the
        // hero at 8. For i = 15 the surface starts at 8 - 3 = 5.
        WorldLevel level(Water(heroX - 0.2f * float(c.i)));
        auto* wave = level.game.Find<Wave>();
        ASSERT_EQ(wave->size, 30);
        // He is lifted to 3 and his speed is cleared, so he falls straight down on the chosen
        // point. The check of his x below confirms that he did not drift.
        level.hero->transform()->SetPosition({heroX, 3, 0});
        level.hero->physics->SetVelocity({0, 0});
        bool dented = level.game.RunUntil([&] { return MinHeight(*wave) < 0; }, 90);
        ASSERT_NEAR(level.hero->transform()->position().x, heroX, 0.01f);
        EXPECT_EQ(dented, c.dents) << c.i;
        if (!c.dents) {
            // A missing dent could also mean that he had not come down yet. Being below 0.1, he
            // must have passed the surface at 0.6.
            EXPECT_LT(level.hero->transform()->position().y, 0.1f) << "it fell through the surface";
            continue;
        }
        // At most one ripple step after the dent: its centre is the deepest point.
        int deepest = 0;
        // The comparison is strict, so among equal depths the first point would be kept.
        for (int k = 0; k < wave->size; ++k)
            if (wave->vertex[size_t(k)].y < wave->vertex[size_t(deepest)].y) deepest = k;
        EXPECT_EQ(deepest, c.i);
        EXPECT_LT(wave->vertex[size_t(c.i)].y, -0.12f) << c.i;
        // It spreads to its neighbours and flattens.
        level.game.Run(0.2);
        // For the dent at 26 the fourth neighbour would be point 30, beyond the last index of 29,
        // so this check is left out there. For 15 it looks at point 19.
        if (c.i + 4 < wave->size - 1) {
            EXPECT_LT(wave->vertex[size_t(c.i + 4)].y, 0.f) << c.i;
        }
        // 20 s are enough for the ripples to die down to within 0.02 of the resting height, along
        // the whole surface.
        level.game.Run(20);
        for (const auto& v : wave->vertex) EXPECT_NEAR(v.y, 0.f, 0.02f) << c.i;
    }
}

// Each flame lands at least minOffset from the one before; a minOffset no point can meet still rains
// flames, one draw after a bounded search, instead of holding the frame.
TEST(WorldFlames, KeepMinOffsetFromTheLastFlameAndNeverHangOnAnImpossibleOne) {
    struct Case {
        float minOffset;
        bool kept;
    } cases[] = {{3, true}, {10, false}, {50, false}};
    for (const auto& c : cases) {
        WorldLevel level(nlohmann::json::array({{{"id", 900},
                                                 {"name", "Flames"},
                                                 {"position", {6, 4}},
                                                 {"components",
                                                  {{{"type", "SildraFlamesSpawner"},
                                                    {"flameBullet", "templates/projectiles/FlameDrop"},
                                                    {"lifeTime", 5},
                                                    {"spawnTime", 0.1},
                                                    {"xOffset", 5},
                                                    {"minOffset", c.minOffset}}}}}}));
        auto* spawner = level.game.Find<SildraFlamesSpawner>();
        ASSERT_TRUE(spawner);
        // The first entry is the value from before the loop and need not belong to a flame seen by
        // it, so the checks below start at index 2 and compare flames that were both recorded.
        std::vector<float> xs{spawner->lastPoint.x};
        for (int frame = 0; frame < 240 && level.game.Object("Flames"); ++frame) {
            level.game.Step(1);
            // The spawner goes together with its object, so its pointer may be read only after
            // this second check, as the step just made could have removed it.
            if (!level.game.Object("Flames")) break;
            // A new flame is recognised by a changed x. The loop lasts 4 s, which at 0.1 s a flame
            // leaves ample room above the 20 asked for.
            if (spawner->lastPoint.x != xs.back()) xs.push_back(spawner->lastPoint.x);
        }
        ASSERT_GT(xs.size(), 20u) << c.minOffset << ": flames keep coming";
        for (size_t i = 2; i < xs.size(); ++i) {
            EXPECT_LE(std::fabs(xs[i] - 6), 5.f) << "within xOffset";
            // Where the offset cannot be kept, the range is still checked but the distance is not,
            // since a draw made after the search has given up may land close to the last flame.
            if (c.kept) {
                EXPECT_GE(std::fabs(xs[i] - xs[i - 1]), 3.f) << i;
            }
        }
    }
}
