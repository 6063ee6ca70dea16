// The rules every spell shares, as a player meets them in the spells test levels: what may start, what a held
// key does, what a running spell forbids; and the guards' release, countdown and air rules.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "enemies/Enemy.h"
#include "enemies/IgnoreShield.h"
#include "enemies/TargetedBullet.h"
#include "hero/Character.h"
#include "hero/spells/GuardSpell.h"
#include "hero/spells/KorvelShield.h"
#include "hero/spells/ShieldHandler.h"
#include "hero/spells/SildraCombo.h"
#include "hero/spells/SildraPunch.h"
#include "hero/spells/SildraShield.h"
#include "hero/spells/TalvekShield.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "world/SildraFlamesSpawner.h"

namespace {
// A spells test level whose hero template gets extra component fields, e.g. a guard with an unlock key.
struct RulesLevel {
    // Owns the scene; the hero pointer below refers to an object in it and is valid only while
    // this level lives.
    TestGame game;
    Character* hero = nullptr;

    // Each override is an object with type, child and the fields to change. The default is not an
    // array, so the scene loads as it stands.
    explicit RulesLevel(const std::string& scene = "spells_test", const nlohmann::json& overrides = {}) {
        nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("data/scenes/" + scene + ".json"));
        // Edits the parsed copy in memory, adding to the end of the hero's overrides; the file on
        // disk is untouched.
        for (auto& o : doc["objects"])
            if (o.value("name", "") == "Hero" && overrides.is_array())
                for (const auto& add : overrides) o["overrides"].push_back(add);
        game.LoadSceneText(doc.dump(), scene);
        // Time for the scene to start and the hero to settle before anyone reads the active
        // character.
        game.Run(0.3);
        hero = Character::activeCharacter.get();
    }
    // Parks an object at height 40. A body that stayed dynamic would fall back, so it is made
    // Static; an object without a body is just moved. The name must exist in the scene, because
    // the result is not checked.
    void Pin(const std::string& name, float x) const {
        GameObject* go = game.Object(name);
        go->transform()->SetPosition({x, 40, 0});
        if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->SetBodyType(RigidbodyType2D::Static);
    }
    // Moves every enemy far off, so no strike lands and no shot comes.
    void ClearField(const std::string& keep = "") const {
        // x moves on only for an enemy that is present and not kept: with all five they stand at
        // 33, 36, 39, 42 and 45. Names a scene lacks are skipped, so one list serves every test
        // level.
        float x = 30;
        for (const char* name : {"Guard Reactor", "Target 1", "Target 2", "Target 3", "Turret"})
            if (game.Object(name) && name != keep) Pin(name, x += 3);
    }
    float x() const { return hero->transform()->position().x; }
};
}  // namespace

TEST(SpellRules, SilenceStopsMagicSpellsOnly) {
    struct Case {
        const char* key;
        bool starts;
    } cases[] = {{"K", false}, {"J", true}, {"L", true}};  // guard (magic), combo and punch (not magic)
    for (const auto& c : cases) {
        RulesLevel level;
        level.ClearField();
        level.hero->SetEnergy(80);
        level.hero->SetSilence(5);
        level.game.Step(2);
        level.game.Press(c.key).Step(4);
        EXPECT_EQ(level.hero->usableSpell() != nullptr, c.starts) << c.key;
        if (!c.starts) {
            EXPECT_EQ(level.hero->energy(), 80) << "nothing paid";
        }
        level.game.Release(c.key).Step(2);
    }
}

TEST(SpellRules, UnlockKeyHidesTheSpellUnlessAboveZero) {
    struct Case {
        const char* condition;
        int stored;  // -1: the key is absent
        bool available;
    } cases[] = {{"", -1, true},
                 {"GuardUnlocked", -1, false},
                 {"GuardUnlocked", 0, false},
                 {"GuardUnlocked", 1, true},
                 {"GuardUnlocked", -3, false}};
    for (const auto& c : cases) {
        // Prefs outlive the level, so each row clears the key left by the row before. The value
        // has to be stored before the level is built, because the constructor already runs the
        // scene for 0.3 s.
        Prefs::DeleteKey("GuardUnlocked");
        if (c.stored != -1) Prefs::SetInt("GuardUnlocked", c.stored);
        RulesLevel level(
            "spells_test",
            nlohmann::json::array(
                {{{"type", "SildraShield"}, {"child", "Spell SildraShield"}, {"condition", c.condition}}}));
        level.ClearField();
        auto* guard = level.game.Find<SildraShield>();
        ASSERT_TRUE(guard && guard->button) << c.condition << c.stored;
        // A locked spell shows in three places, checked in turn: the unlocked flag, the hidden
        // button and a key press that neither raises the guard nor costs anything.
        EXPECT_EQ(guard->unlocked, c.available) << c.condition << " " << c.stored;
        EXPECT_EQ(guard->button->gameObject()->activeSelf(), c.available) << c.condition << " " << c.stored;
        level.hero->SetEnergy(50);
        level.game.Press("K").Step(4);
        EXPECT_EQ(guard->triggered, c.available) << c.condition << " " << c.stored;
        EXPECT_EQ(level.hero->energy(), c.available ? 40 : 50) << c.condition << " " << c.stored;
        level.game.Release("K").Step(2);
    }
    // Leaves no unlock value behind for tests that run later in this process.
    Prefs::DeleteKey("GuardUnlocked");
}

TEST(SpellRules, HeldKeyKeepsItsSpellAnotherKeyTakesOverUnlessBlocked) {
    // The guard is held for its whole time: it is paid once, and never raised again while the key stays down.
    {
        RulesLevel level;
        level.ClearField();
        level.hero->SetEnergy(80);
        auto* guard = level.game.Find<SildraShield>();
        level.game.Press("K").Step(3);
        EXPECT_EQ(level.hero->usableSpell(), guard);
        level.game.Run(1.5);
        EXPECT_EQ(level.hero->energy(), 70) << "paid once";
        EXPECT_FALSE(guard->triggered) << "its time ran out; the held key does not raise it again";
        level.game.Release("K").Step(2);
    }
    struct Case {
        // blockSpell decides whether another key may break the running guard: with false the punch
        // takes over, with true the guard stays and the punch is ignored.
        bool blockSpell;
        bool punchStarts;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        RulesLevel level(
            "spells_test",
            nlohmann::json::array(
                {{{"type", "SildraShield"}, {"child", "Spell SildraShield"}, {"blockSpell", c.blockSpell}}}));
        level.ClearField();
        level.hero->SetEnergy(80);
        auto* guard = level.game.Find<SildraShield>();
        auto* punch = level.game.Find<SildraPunch>();
        level.game.Press("K").Step(3);
        ASSERT_TRUE(guard->triggered);
        // One frame: the still held guard key would try to raise the guard again (in vain, it cools down)
        // from the next frame on, which breaks the punch.
        level.game.Press("L").Step(1);
        EXPECT_EQ(guard->triggered, !c.punchStarts) << c.blockSpell;
        // The two branches are different pointer types; casting one to the common base lets the
        // other convert to it.
        EXPECT_EQ(level.hero->usableSpell(), c.punchStarts ? static_cast<CharSpell*>(punch) : guard)
            << c.blockSpell;
        if (!c.punchStarts) {
            EXPECT_EQ(level.hero->energy(), 70) << "the punch was not paid";
        }
        level.game.Release("KL").Step(2);
    }
}

TEST(SpellRules, RunningSpellHoldsTheHeroAndAJumpBreaksIt) {
    struct Case {
        // blockRun alone decides moves and breakOnJump alone decides survivesJump: the second and
        // third rows each flip one flag of the first.
        bool blockRun, breakOnJump;
        bool moves, survivesJump;
    } cases[] = {{true, true, false, false}, {false, true, true, false}, {true, false, false, true}};
    for (const auto& c : cases) {
        // breakOnRun is off so running cannot end the guard, and 3 s of shieldTime exceed the
        // roughly 0.6 s played, so only the jump can lower it.
        RulesLevel level("spells_test", nlohmann::json::array({{{"type", "SildraShield"},
                                                                {"child", "Spell SildraShield"},
                                                                {"blockRun", c.blockRun},
                                                                {"breakOnRun", false},
                                                                {"breakOnJump", c.breakOnJump},
                                                                {"shieldTime", 3}}}));
        level.ClearField();
        level.hero->SetEnergy(80);
        auto* guard = level.game.Find<SildraShield>();
        level.game.Press("K").Step(3);
        ASSERT_TRUE(guard->triggered);
        float x0 = level.x();
        level.game.Press("A").Run(0.3).Release("A");
        // A runs left. Free running for 0.3 s at 3 a second gives about -0.9; a held hero stays
        // near x0, so -0.5 separates the two.
        EXPECT_EQ(level.x() < x0 - 0.5f, c.moves) << c.blockRun << " " << level.x() - x0;
        EXPECT_TRUE(guard->triggered) << "running does not break it here";
        level.game.Run(0.2).Press("Space").Step(3).Release("Space");
        EXPECT_EQ(guard->triggered, c.survivesJump) << c.breakOnJump;
        EXPECT_EQ(level.hero->usableSpell() == guard, c.survivesJump) << c.breakOnJump;
        level.game.Release("K").Step(2);
    }
}

TEST(Guards, ReleaseLowersAtOnceAndTheButtonCountsDown) {
    RulesLevel level("spells_test_talvek");
    level.ClearField();
    level.hero->SetEnergy(80);
    auto* guard = level.game.Find<TalvekShield>();
    ASSERT_TRUE(guard && guard->UICooldown && guard->shield);
    level.game.Press("K").Run(0.2);
    ASSERT_TRUE(guard->triggered);
    EXPECT_TRUE(guard->shield->gameObject()->activeSelf());
    level.game.Release("K").Step(1);
    EXPECT_FALSE(guard->triggered);
    EXPECT_FALSE(guard->shield->gameObject()->activeSelf()) << "down at once";
    EXPECT_EQ(level.hero->usableSpell(), nullptr);
    // About 0.22 s have passed since the trigger: 4.78 s left rounds up to 5.
    EXPECT_EQ(guard->UICooldown->text, "5");
    EXPECT_TRUE(guard->UICooldown->gameObject()->activeSelf());
    // From the trigger: 5 s of cooldown, the label shows the time left rounded up.
    struct Mark {
        double at;  // seconds after the trigger
        const char* text;
        bool shown;
    } marks[] = {{1.3, "4", true}, {2.3, "3", true},  {3.3, "2", true},
                 {4.3, "1", true}, {4.85, "1", true}, {4.95, "", false}};
    // Time already played since the key: the 0.2 s hold and the frame of the release. Each mark
    // then runs only the difference, so at 1.3 the 3.7 s left read 4.
    double now = 0.2 + 1.0 / 60;
    for (const auto& m : marks) {
        level.game.Run(m.at - now);
        now = m.at;
        if (m.shown) {
            EXPECT_EQ(guard->UICooldown->text, m.text) << m.at;
        }
        EXPECT_EQ(guard->UICooldown->gameObject()->activeSelf(), m.shown) << m.at;
    }
    // 4.95 + 0.2 puts this past the 5 s.
    level.game.Run(0.2);
    level.game.Press("K").Step(3);
    EXPECT_TRUE(guard->triggered) << "ready again after the cooldown";
}

TEST(Guards, RaisedInTheAirBySildraAndTalvekNotKorvel) {
    struct Case {
        const char* scene;
        bool raised;
    } cases[] = {{"spells_test", true}, {"spells_test_talvek", true}, {"spells_test_korvel", false}};
    for (const auto& c : cases) {
        RulesLevel level(c.scene);
        level.ClearField();
        level.hero->SetEnergy(80);
        // Lifted to 4 with no speed, so he is still falling, not landed, when the key comes; the
        // assertion below makes sure of it.
        level.hero->transform()->SetPosition({0, 4, 0});
        level.hero->physics->SetVelocity({0, 0});
        level.game.Step(3);
        ASSERT_FALSE(level.hero->grounded()) << c.scene;
        level.game.Press("K").Step(2);
        bool raised = false;
        // The search goes by the common base class, so it finds the guard of whichever hero the
        // scene has.
        for (auto* g : level.game.FindAll<GuardSpell>()) raised = raised || g->triggered;
        EXPECT_EQ(raised, c.raised) << c.scene;
        EXPECT_EQ(level.hero->energy(), c.raised ? 70 : 80) << c.scene;
        level.game.Release("K").Step(2);
    }
}

namespace {
// Counts bullets whose parent is the hero, so a turret's shots do not show up as his.
int HeroShots(const RulesLevel& level) {
    int n = 0;
    for (auto* b : level.game.FindAll<TargetedBullet>())
        if (b->parent.get() == level.hero->gameObject()) ++n;
    return n;
}
}  // namespace

TEST(FireUltimate, EnergyPicksTheCastAndAStunBeforeTheFlamesCostsNothing) {
    // The pike costs 20, the flames 60; the flames come 0.6 s after the key, the pike 0.4 s.
    struct Case {
        // 59 is one short of the flames, so the pike goes: 59 - 20 = 39. At 60 the flames take
        // everything. The stun rows stop a cast in its wind-up, before its cost is taken.
        int energy;
        double stunAt;  // seconds after the key; 0: no stun
        bool flames, pike;
        int energyAfter;
    } cases[] = {{59, 0, false, true, 39},
                 {60, 0, true, false, 0},
                 {100, 0, true, false, 40},
                 {80, 0.3, false, false, 80},
                 {40, 0.2, false, false, 40}};
    for (const auto& c : cases) {
        RulesLevel level;
        level.ClearField();
        level.hero->SetEnergy(c.energy);
        level.game.Step(2);
        level.game.Press("I");
        if (c.stunAt > 0) {
            level.game.Run(c.stunAt);
            ASSERT_NE(level.hero->usableSpell(), nullptr) << c.energy;
            level.hero->SetStun(1);
            // No frame passes in between: SetStun itself ends the cast.
            EXPECT_EQ(level.hero->usableSpell(), nullptr) << "the stun breaks the cast";
        }
        // Every row ends 0.7 s after the key, past both the 0.4 s of the pike and the 0.6 s of the
        // flames, so a missing cast was really refused or broken.
        level.game.Run(0.7 - c.stunAt);
        EXPECT_EQ(level.game.FindAll<SildraFlamesSpawner>().empty(), !c.flames)
            << c.energy << " " << c.stunAt;
        EXPECT_EQ(HeroShots(level) > 0, c.pike) << c.energy << " " << c.stunAt;
        EXPECT_EQ(level.hero->energy(), c.energyAfter) << c.energy << " " << c.stunAt;
        level.game.Release("I").Step(2);
    }
}

TEST(TalvekShot, FiresOnlyForAHeroStandingStill) {
    // The meteor costs 15 and leaves the hand 0.6 s after the key.
    struct Case {
        bool runFirst;     // a run key held before the spell key
        double releaseAt;  // the spell key let go after this long (standing)
        double runAt;      // a run key pressed this long after the spell key; 0: never
        // Only standing still until the throw matters: letting the key go at 0.2 s still fires, a
        // run key at 0.3 s cancels whether it comes before or after the release.
        bool shot;
    } cases[] = {{true, 1.0, 0, false},
                 {false, 1.0, 0, true},
                 {false, 0.2, 0, true},
                 {false, 1.0, 0.3, false},
                 {false, 0.2, 0.3, false}};
    for (const auto& c : cases) {
        RulesLevel level("spells_test_talvek");
        level.ClearField();
        level.hero->SetEnergy(80);
        level.game.Step(2);
        if (c.runFirst) level.game.Press("A").Step(3);
        level.game.Press("L");
        double now = 0;
        if (c.runAt > 0 && c.runAt < c.releaseAt) {
            level.game.Run(c.runAt).Press("D");
            now = c.runAt;
        }
        level.game.Run(c.releaseAt - now).Release("L");
        now = c.releaseAt;
        if (c.runAt > now) level.game.Run(c.runAt - now).Press("D");
        // Plays on to 0.8 s after the key, past the throw at 0.6. Release at 0.2 with no run
        // leaves 0.6 s; a release at 1.0 gives -0.2, which the max turns into no wait.
        level.game.Run(std::max(0.0, 0.8 - std::max(now, c.runAt)));
        level.game.Release("AD").Step(2);
        EXPECT_EQ(HeroShots(level), c.shot ? 1 : 0) << c.runFirst << " " << c.releaseAt << " " << c.runAt;
        EXPECT_EQ(level.hero->energy(), c.shot ? 65 : 80)
            << c.runFirst << " " << c.releaseAt << " " << c.runAt;
    }
}

TEST(Guards, TalvekCirclesHitTwiceWhereTheyOverlap) {
    // Circles of 0.5 at hero + (0.5, 0.5) k, k = 1..3, a tick of 2 every 0.25 s: four ticks in the 1 s guard.
    struct Case {
        // Centres lie at (0.5, 0.5), (1, 1) and (1.5, 1.5). A target at (0.75, 0.75) is 0.35 from
        // the first two, inside both; at (2.2, 2.2) it is 0.99 from the last, outside all.
        float dx, dy;
        int circles;
    } cases[] = {{0.75f, 0.75f, 2}, {1.0f, 1.0f, 1}, {1.5f, 1.5f, 1},
                 {1.25f, 1.25f, 2}, {2.2f, 2.2f, 0}, {-0.75f, 0.75f, 0}};
    for (const auto& c : cases) {
        // The same 1.2 s without the guard is the baseline: a target taken out of the physics loses a little
        // by itself.
        int lost[2] = {0, 0};
        for (bool guard : {false, true}) {
            RulesLevel level("spells_test_talvek");
            level.ClearField("Target 1");
            level.hero->SetEnergy(80);
            Vector3 h = level.hero->transform()->position();
            GameObject* target = level.game.Object("Target 1");
            // Out of the physics, so it neither pushes the hero nor falls: only the circles reach it.
            target->GetComponent<Rigidbody2D>()->SetSimulated(false);
            target->transform()->SetPosition({h.x + c.dx, h.y + c.dy, 0});
            auto* enemy = target->GetComponent<Enemy>();
            int before = enemy->CurHealth();
            if (guard) level.game.Press("K");
            level.game.Run(1.2).Release("K").Step(2);
            // The circles are placed from the hero, so a hero who drifted would spoil the
            // distances in the table.
            EXPECT_NEAR(level.hero->transform()->position().x, h.x, 0.01f);
            lost[guard] = before - enemy->CurHealth();
        }
        // Index 1 is the guarded run, 0 the baseline. DamageTaken is applied to each hit and then
        // multiplied: two circles make 8 hits of 2, not one of 16.
        EXPECT_EQ(lost[1] - lost[0], 4 * c.circles * Enemy::DamageTaken(2, 1)) << c.dx << "," << c.dy;
    }
}

TEST(Guards, AShotCarryingIgnoreShieldGetsNoBlock) {
    struct Case {
        bool ignoreShield;
        bool blocked;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        // An enemy shot flying left at the hero from 6 ahead, at the guard's height.
        nlohmann::json shot = {{"id", 950},
                               {"name", "Incoming"},
                               {"template", "templates/projectiles/EnemyShot"},
                               {"position", {6, 1.0}},
                               {"rotation", {0, 0, 90}}};
        nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("data/scenes/spells_test.json"));
        doc["objects"].push_back(shot);
        TestGame game;
        game.LoadSceneText(doc.dump(), "spells_test");
        GameObject* incoming = game.Object("Incoming");
        ASSERT_TRUE(incoming);
        // Added before the first frame, so the shot carries it from the start.
        if (c.ignoreShield) incoming->AddComponent<IgnoreShield>();
        game.Step(2);
        Character* hero = Character::activeCharacter.get();
        game.Object("Guard Reactor")->transform()->SetPosition({30, 40, 0});
        game.Object("Guard Reactor")->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        hero->SetEnergy(80);
        auto* handler = game.Find<ShieldHandler>();
        ASSERT_TRUE(handler);
        game.Press("K");
        bool sawBlock = false;
        float nearest = 6;
        // 50 frames are about 0.83 s. The block is remembered once seen, because effectorTime may
        // be back at 0 by the end, and the shot may be gone, which leaves nearest at its last
        // value.
        for (int i = 0; i < 50; ++i) {
            game.Step(1);
            sawBlock = sawBlock || handler->effectorTime > 0;
            if (GameObject* s = game.Object("Incoming"))
                nearest = std::min(nearest, s->transform()->position().x - hero->transform()->position().x);
        }
        game.Release("K").Step(2);
        // Without this a shot that never arrived would pass the no-block row for the wrong reason.
        EXPECT_LT(nearest, 1.5f) << "the shot reached the guard " << c.ignoreShield;
        EXPECT_EQ(sawBlock, c.blocked) << c.ignoreShield;
    }
}
