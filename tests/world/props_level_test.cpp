/*
 * Plays the props_test scene and checks what its chain, rope and switches do to the objects linked
 * to them. Each test loads the scene anew, lets time pass or walks the hero with D, then looks
 * objects up by name. A null result means that the object was removed, which is a different
 * outcome from being present but inactive. The tests depend on the scene's layout and timing, so
 * moving an object there can shift the waits used here.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "world/Chain.h"

namespace {
// True for an object that exists and is switched on. A missing object and an inactive one both
// give false, so where the difference matters the tests compare Object with nullptr.
bool Active(TestGame& game, const std::string& name) {
    GameObject* o = game.Object(name);
    return o && o->activeSelf();
}
}  // namespace

TEST(PropsLevel, AShotCutsTheChainAndTheCargoFallsAndLetsItsGemsGo) {
    TestGame game("props_test");
    game.Step(3);
    for (const char* name : {"Chain/Sig: 1", "Chain/Sig: 2", "Chain/Sig: 3"})
        EXPECT_NE(game.Object(name), nullptr) << name << ": a cargo 1 below the chain hangs on 3 links";
    // Together with the three names above, this fixes the number of links at exactly 3.
    EXPECT_EQ(game.Object("Chain/Sig: 4"), nullptr);
    game.Run(1.0);
    GameObject* cargo = game.Object("Cargo");
    // Kept for the end of the test, where the gems must still be at this height after the cargo
    // has left it.
    float hanging = cargo->transform()->position().y;
    EXPECT_NEAR(hanging, 3.74f, 0.05f) << "held below the last link";
    // Walking into the first switch sends the shot at the top link.
    game.Hold("D");
    // The link is looked up by name in each frame, because a pointer to it would be invalid once
    // the shot removes it. The limit of 240 frames is 4 s.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Object("Chain/Sig: 1"); }, 240))
        << "the shot cuts the chain";
    game.Release("D");
    ASSERT_TRUE(game.RunUntil([&] { return cargo->transform()->position().y < 0.5f; }, 240))
        << "the cargo falls";
    // The cargo is now below 0.5, over 3 lower than where it hung. A gem still attached would have
    // gone down with it, so the height shows that it was let go before the fall.
    for (const char* gem : {"Gem 1", "Gem 2", "Gem 3"}) {
        GameObject* g = game.Object(gem);
        ASSERT_NE(g, nullptr) << gem;
        EXPECT_EQ(g->transform()->parent(), nullptr) << gem << " released where it was";
        EXPECT_NEAR(g->transform()->position().y, hanging, 0.1f) << gem;
    }
}

TEST(PropsLevel, AnEnemyShotCutsTheRopeAndTheLanternFallsThenBothGo) {
    TestGame game("props_test");
    // Long enough for the lantern to settle, yet before the shot reaches the rope, so this is its
    // height while still held.
    game.Run(0.6);
    ASSERT_NE(game.Object("Lantern"), nullptr);
    float held = game.Object("Lantern")->transform()->position().y;
    game.Run(0.5);  // the shot crosses the rope
    GameObject* lantern = game.Object("Lantern");
    ASSERT_NE(lantern, nullptr);
    EXPECT_EQ(lantern->GetComponent<Rigidbody2D>()->gravityScale(), 1.f);
    // The rope object is still there at this moment, without its line. It goes later, together
    // with the lantern.
    EXPECT_EQ(game.Object("Rope")->GetComponent<LineRenderer>(), nullptr) << "the line is gone";
    game.Run(0.5);
    EXPECT_LT(lantern->transform()->position().y, held - 0.5f) << "it falls";
    // After this wait the lantern is asked for by name again, since the pointer used above no
    // longer refers to a live object.
    game.Run(1.5);
    EXPECT_EQ(game.Object("Lantern"), nullptr);
    EXPECT_EQ(game.Object("Rope"), nullptr) << "a cut rope goes with its load";
    EXPECT_TRUE(Active(game, "onbullet Target")) << "the same shot set off the shot switch";
    EXPECT_EQ(game.Object("triggerdestroy"), nullptr);
}

// Each switch of the level's row, after the hero has walked through all of them.
TEST(PropsLevel, EverySwitchOfTheRowHasItsEffect) {
    TestGame game("props_test");
    // The start states are read before the walk, since the hero has not yet reached the row.
    game.Step(2);
    EXPECT_TRUE(Active(game, "Onstart Target")) << "at start";
    EXPECT_FALSE(Active(game, "Ofstart Target")) << "at start";
    // One walk serves the whole table, so a switch that stopped the hero would fail the rows
    // behind it as well.
    game.Hold("D").Run(11.5).Release("D").Run(0.6);
    struct Case {
        const char* object;
        bool active;
    } cases[] = {
        {"TurnOn on", true},
        {"TurnOn offf", true},
        {"Turnon2 on", true},
        {"Turnon2 on2", true},
        {"Turnon2 offf", false},
        {"turnon3 on3", true},
        {"turnon3 offf", false},
        {"Turnoncan on", true},
        {"Turnoncan of", false},
        {"Omdialog predmet", false},
        {"destroywall vhod", true},
        {"destroywall wall", false},
        {"openwall vhodpoyavlene", false},
        {"openwall vhodveklyhenee", true},
        {"ontext text", true},
        {"ontext2 text2", true},
        {"ontriger on3", true},
        {"OnTainik on", true},
        {"OnTainik of", false},
        {"OnTainik can1", true},
        {"ofcoins coinses", false},
        {"oncoins coinses", true},
        {"vklnapese on", true},
        {"vklyheneeubreka boss", true},
        {"vklyhenesurpriza boss", true},
        {"AudioOn objects", true},
        {"Turnonandof on", true},
        {"Scene Switch", false},
    };
    // The names follow the scene's own spelling, such as offf and Omdialog. Keep them in step with
    // it: an unknown name reads as inactive, which a row expecting false would accept.
    for (const auto& c : cases) EXPECT_EQ(Active(game, c.object), c.active) << c.object;
    EXPECT_EQ(game.Object("Watched Crate"), nullptr) << "DestroyObject";
    EXPECT_EQ(game.Object("avtosestroy"), nullptr);
    EXPECT_EQ(game.Object("vklyhenesurpriza"), nullptr) << "removes itself";
    EXPECT_EQ(game.Object("Turnonandof"), nullptr) << "removes itself";
    // These two objects stay in the scene, and just their colliders are switched off.
    for (const char* name : {"ofcollider onone", "ofcollider col"})
        EXPECT_FALSE(game.Object(name)->GetComponent<Collider2D>()->enabled()) << name;
    EXPECT_FALSE(Character::activeCharacter->graphics->activeSelf()) << "Turnonandof hides the hero";
}
