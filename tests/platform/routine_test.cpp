/*
 * Checks at which point of a frame a coroutine resumes and what ends it. Runner's routines append
 * markers, mostly with the frame number, to one log, and the tests step a TestGame by whole frames
 * and compare that log. RoutineGame has already run frame 1 when a test gets it, so a routine
 * started before any further step logs its first marker in frame 1, and the expected numbers count
 * on from there.
 */
#include <gtest/gtest.h>

#include "TestGame.h"

namespace {
class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    bool flag = false;

    Routine Waits() {
        log.push_back("start@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.5f);
        log.push_back("seconds@" + std::to_string(Time::frameCount()));
        // The predicate reads flag through this whenever it is checked, so a test can hold the
        // routine here and release it from outside.
        co_await WaitUntil([this] { return flag; });
        log.push_back("until@" + std::to_string(Time::frameCount()));
        co_await WaitForFixedUpdate();
        log.push_back(std::string("fixed:") + (Time::inFixedTimeStep() ? "in-step" : "outside"));
        co_await WaitForEndOfFrame();
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }

    Routine Child() {
        co_await WaitForSeconds(0.1f);
        log.push_back("child done@" + std::to_string(Time::frameCount()));
    }

    Routine Parent() {
        co_await Child();
        log.push_back("parent resumed@" + std::to_string(Time::frameCount()));
    }

    Routine Forever() {
        while (true) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }

    Routine StopsItself() {
        log.push_back("before");
        // Stops the routine that is making the call. Control still comes back to this body, which
        // runs on to the co_await and must not be resumed after it.
        StopAllCoroutines();
        co_await NextFrame();
        log.push_back("after");
    }

    // Binds the name to the method, which is what lets a test start the routine with
    // StartCoroutine("Forever").
    static void Reflect(Fields<Runner>& f) { f.Method("Forever", &Runner::Forever); }

    bool startInUpdate = false;

protected:
    void Update() override {
        if (!startInUpdate) return;
        // Cleared before the start, so later updates do not begin a second routine.
        startInUpdate = false;
        StartCoroutine(NextFrameFromUpdate());
    }

private:
    Routine NextFrameFromUpdate() {
        log.push_back("started@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("resumed@" + std::to_string(Time::frameCount()));
    }
};
REGISTER_COMPONENT(Runner);

struct RoutineGame {
    TestGame game;
    Runner* r;
    RoutineGame() {
        r = GameObject::Create("Runner")->AddComponent<Runner>();
        game.Step();  // frame 1
    }
};
}  // namespace

TEST(Routines, EachAwaitableResumesAtItsPointOfTheFrame) {
    RoutineGame g;
    g.r->StartCoroutine(g.r->Waits());
    g.game.Step(1);   // frame 2: next frame
    g.game.Step(30);  // frame 32: 0.5 s after frame 2
    g.game.Step(3);
    // Frame 35 ended with the flag still false, so frame 36 is the first that can pass WaitUntil.
    // The fixed step and the end of frame must then follow by frame 38.
    g.r->flag = true;
    g.game.Step(3);
    EXPECT_EQ(g.r->log, (std::vector<std::string>{"start@1", "next@2", "seconds@32", "until@36",
                                                  "fixed:in-step", "end@38"}));
}

// The frame's routine pass comes after Update: a routine begun in Update must not count it as its next frame.
TEST(Routines, StartedFromUpdateTheNextFrameIsTheFollowingOne) {
    RoutineGame g;
    g.r->startInUpdate = true;
    g.game.Step();  // frame 2
    EXPECT_EQ(g.r->log, (std::vector<std::string>{"started@2"}));
    g.game.Step();
    EXPECT_EQ(g.r->log, (std::vector<std::string>{"started@2", "resumed@3"}));
}

TEST(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
    RoutineGame g;
    g.r->StartCoroutine(g.r->Parent());
    g.game.Step(10);
    ASSERT_EQ(g.r->log.size(), 2u);
    // At 60 frames a second 0.1 s is six frames, so a child begun in frame 1 ends in frame 7. The
    // parent must go on in that same frame, not one later.
    EXPECT_EQ(g.r->log[0], "child done@7");
    EXPECT_EQ(g.r->log[1], "parent resumed@7");
}

TEST(Routines, StoppedByHandleByDeactivationAndByDestroy) {
    RoutineGame g;
    RoutineHandle h = g.r->StartCoroutine("Forever");
    g.game.Step(2);
    // One tick from the start itself, before any step, and one from each of the two steps.
    EXPECT_EQ(g.r->log.size(), 3u);
    g.r->StopCoroutine(h);
    EXPECT_FALSE(h);
    g.game.Step(2);
    EXPECT_EQ(g.r->log.size(), 3u);

    h = g.r->StartCoroutine(g.r->Forever());
    g.r->gameObject()->SetActive(false);
    // Checked without a step in between: deactivation has to end the routine at once.
    EXPECT_FALSE(h);
    g.r->gameObject()->SetActive(true);
    g.game.Step(2);
    // The fourth tick came from the second start. Reactivating the object and stepping twice must
    // add none.
    EXPECT_EQ(g.r->log.size(), 4u) << "deactivation ended it for good";

    g.r->log.clear();
    h = g.r->StartCoroutine(g.r->Forever());
    Destroy(g.r->gameObject());
    g.game.Step(3);
    EXPECT_FALSE(h);
}

TEST(Routines, ARoutineMayStopItselfAndInactiveObjectsStartNone) {
    RoutineGame g;
    g.r->StartCoroutine(g.r->StopsItself());
    g.game.Step(3);
    EXPECT_EQ(g.r->log, (std::vector<std::string>{"before"}));
    g.r->gameObject()->SetActive(false);
    EXPECT_FALSE(g.r->StartCoroutine(g.r->Forever()));
}
