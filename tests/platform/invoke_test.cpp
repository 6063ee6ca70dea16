/*
 * Checks timed calls by method name on a Journal component: one-shot, repeating, cancelled and
 * unknown names. Each test schedules calls on g.j, advances the game by whole frames of 1/60 s and
 * counts the ".Ping" entries in the static Journal::events. That list is shared by all tests, so
 * InvokeGame clears it.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core_fixtures.h"

namespace {
// The frame stepped here lets the new Journal get its start-up events out of the way. The second
// clear then leaves a list that holds just what the test causes.
struct InvokeGame {
    TestGame game;
    Journal* j;
    InvokeGame() {
        Journal::events.clear();
        GameObject* go = GameObject::Create("Caller");
        j = go->AddComponent<Journal>();
        j->label = "J";
        game.Step();
        Journal::events.clear();
    }
    size_t Pings() const { return Matching(".Ping").size(); }
};
}  // namespace

TEST(Invoke, SeveralCallsOfOneNameAllFire) {
    InvokeGame g;
    g.j->Invoke("Ping", 0.1f);
    g.j->Invoke("Ping", 0.1f);
    g.j->Invoke("Ping", 0.2f);
    g.game.Step(6);  // 0.1 s
    EXPECT_EQ(g.Pings(), 2u);
    g.game.Step(6);
    EXPECT_EQ(g.Pings(), 3u);
    EXPECT_FALSE(g.j->IsInvoking());
}

TEST(Invoke, ZeroDelayWaitsForTheNextSchedulerPass) {
    InvokeGame g;
    g.j->Invoke("Ping", 0);
    // A negative delay counts as zero: both calls wait, and both fire in the one step below.
    g.j->Invoke("Ping", -1);
    EXPECT_EQ(g.Pings(), 0u);
    EXPECT_TRUE(g.j->IsInvoking("Ping"));
    g.game.Step();
    EXPECT_EQ(g.Pings(), 2u);
}

TEST(Invoke, CancelAllAndByName) {
    InvokeGame g;
    g.j->Invoke("Ping", 0.05f);
    g.j->Invoke("PingWith", 0.05f);
    g.j->CancelInvoke("Ping");
    EXPECT_FALSE(g.j->IsInvoking("Ping"));
    EXPECT_TRUE(g.j->IsInvoking("PingWith"));
    g.j->CancelInvoke();
    EXPECT_FALSE(g.j->IsInvoking());
    g.game.Step(10);
    EXPECT_TRUE(Journal::events.empty());
}

TEST(Invoke, SurvivesDisableAndDeactivationButNotDestroy) {
    InvokeGame g;
    g.j->Invoke("Ping", 0.05f);
    g.j->SetEnabled(false);
    g.j->gameObject()->SetActive(false);
    // Five frames are 0.083 s, past the 0.05 s delay.
    g.game.Step(5);
    EXPECT_EQ(g.Pings(), 1u);
    g.j->Invoke("Ping", 0.05f);
    Destroy(g.j->gameObject());
    g.game.Step(10);
    EXPECT_EQ(g.Pings(), 1u);
}

TEST(Invoke, RepeatingFiresOnItsScheduleUntilCancelled) {
    InvokeGame g;
    g.j->InvokeRepeating("Ping", 0.5f, 0.2f);
    g.game.Run(1.0);  // 0.5, 0.7, 0.9
    EXPECT_EQ(g.Pings(), 3u);
    g.j->CancelInvoke("Ping");
    g.game.Run(1.0);
    EXPECT_EQ(g.Pings(), 3u);
}

TEST(Invoke, RepeatingWithAPeriodBetweenFramesKeepsItsRate) {
    // 0.025 s is one and a half frames: each call is due on its own schedule, not a period after the frame
    // that ran the last one (that would call every second frame, 30 times a second).
    InvokeGame g;
    g.j->InvokeRepeating("Ping", 0.025f, 0.025f);
    g.game.Run(1.0);
    // Calls fall due at 0.025, 0.05 and so on up to 1.0 s, which makes 40. The last is due right
    // at the end of the run, so 39 is accepted too.
    EXPECT_GE(g.Pings(), 39u);
    EXPECT_LE(g.Pings(), 40u);
}

TEST(Invoke, CallByNameWithArgumentAndUnknownNameLogs) {
    InvokeGame g;
    g.j->gameObject()->SendMessage("PingWith", 7);
    EXPECT_EQ(Journal::events.back(), "J.Ping7");
    g.j->gameObject()->SendMessage("NoSuchThing");
    EXPECT_TRUE(g.game.Logged("NoSuchThing"));
    g.j->Invoke("Missing", 0);
    g.game.Step();
    EXPECT_TRUE(g.game.Logged("Missing"));
}
