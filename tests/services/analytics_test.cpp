/*
 * Checks what GAInstance and TrigerCheck send to analytics and when they stay silent. Calls go
 * through the static GAInstance functions or the engine's pause and quit messages, and the
 * installed RecordingAnalytics keeps what arrives as JSON for the tests to search. Play time
 * builds up in the instance's timer, and a pause or quit sends it as one timing record.
 */
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TestGame.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/services/PlatformServices.h"
#include "services/online/GAInstance.h"
#include "services/online/TrigerCheck.h"

namespace {

// Installs a new recorder for each case. The analytics pointer does not own it and must be updated
// whenever a case installs another.
class AnalyticsGate : public ::testing::Test {
protected:
    void SetUp() override {
        auto recording = std::make_unique<RecordingAnalytics>();
        analytics = recording.get();
        PlatformServices::Install(std::move(recording));
    }
    void TearDown() override {
        // The hook is static and the trigger case's version captures a pointer into its own scene,
        // so it must not survive into the next case.
        TrigerCheck::carriesHero = nullptr;
        PlatformServices::Install(std::make_unique<RecordingAnalytics>());
    }
    // Returns copies of the records whose JSON text contains the fragment, in the order they were
    // sent.
    std::vector<json> Records(const std::string& kind) const {
        std::vector<json> out;
        for (const auto& r : analytics->records())
            if (r.dump().find(kind) != std::string::npos) out.push_back(r);
        return out;
    }
    TestGame game;
    RecordingAnalytics* analytics = nullptr;
};

TEST_F(AnalyticsGate, EventsAndErrorsGoOutOnlyWithAnInstanceAndItsPlatform) {
    GAInstance::SendEvent("Globals", "Debug", "AskForLevelLoading", 1);
    GAInstance::Error("[FATAL ERROR] LEVEL LOADING - BUILD LEVEL ID #3", true);
    EXPECT_TRUE(analytics->records().empty()) << "no instance: nothing, and nothing queued";

    game.LoadSceneText(R"({"objects": [{"name": "GA", "components": [{"type": "GAInstance"}]}]})").Step();
    ASSERT_NE(GAInstance::google(), nullptr);
    EXPECT_TRUE(analytics->tracking()) << "tracking starts with the instance";
    // A new recorder starts empty, so whatever the instance sent at start-up does not shift the
    // indices and record i belongs to event i.
    analytics = new RecordingAnalytics;
    PlatformServices::Install(std::unique_ptr<Analytics>(analytics));
    struct Event {
        const char *category, *action, *label;
    } events[] = {{"Globals", "Debug", "AskForLevelLoading"}, {"Globals", "Debug", "LevelLoaded"},
                  {"Globals", "Player", "AuthPlayer"},        {"Globals", "Player", "DiffHard"},
                  {"Level_4", "Statistics", "LevelStart"},    {"Level_4", "Statistics", "Deaths"}};
    for (const auto& e : events) GAInstance::SendEvent(e.category, e.action, e.label, 1);
    GAInstance::Error("[FATAL ERROR] LEVEL LOADING - BUILD LEVEL ID #3", true);

    const auto& r = analytics->records();
    // Stops the test before the loop could index past the end; the extra record is the error sent
    // last.
    ASSERT_EQ(r.size(), std::size(events) + 1) << json(r).dump();
    for (size_t i = 0; i < std::size(events); ++i) {
        std::string line = r[i].dump();
        EXPECT_NE(line.find(std::string("\"") + events[i].category + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("\"") + events[i].action + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("\"") + events[i].label + "\""), std::string::npos) << line;
    }
    EXPECT_NE(r.back().dump().find("BUILD LEVEL ID #3"), std::string::npos);
    EXPECT_NE(r.back().dump().find("true"), std::string::npos) << "fatal";

    game.LoadSceneText(
            R"({"objects": [{"name": "GA", "components": [{"type": "GAInstance", "_google": false}]}]})")
        .Step();
    GAInstance::SendEvent("Globals", "Debug", "LevelLoaded", 1);
    // The count is unchanged from before the reload, so neither the start of this instance nor its
    // event added a record.
    EXPECT_EQ(analytics->records().size(), std::size(events) + 1) << "without its platform it does nothing";
}

// The step count leaves time for the surplus instance to be removed, and the static pointer must
// still lead to the one that stays.
TEST_F(AnalyticsGate, ASecondInstanceRemovesItself) {
    game.LoadSceneText(R"({"objects": [{"name": "GA1", "components": [{"type": "GAInstance"}]},
                                       {"name": "GA2", "components": [{"type": "GAInstance"}]}]})");
    game.Step(2);
    EXPECT_EQ(game.FindAll<GAInstance>().size(), 1u);
    EXPECT_TRUE(GAInstance::instance);
}

// The play time is the summed frame time in hundredths, whatever the frame rate.
TEST_F(AnalyticsGate, PlayTimeIsReportedInHundredthsAtAnyFrameRate) {
    game.LoadSceneText(R"({"objects": [{"name": "GA", "components": [{"type": "GAInstance"}]}]})").Step();
    GAInstance* ga = GAInstance::instance.get();
    ASSERT_NE(ga, nullptr);
    // Ten seconds are 1000 hundredths at every rate. One frame at 144 fps is only about 0.69 of a
    // hundredth, so the fractions must be carried over: cutting them off each frame would leave
    // the timer at 0.
    for (int fps : {30, 60, 144}) {
        game.engine().SendApplicationPause(true);  // resets the counter
        game.engine().SendApplicationPause(false);
        // Read after the reset, because that pause can send a timing record of its own.
        size_t before = Records("Time game").size();
        // Ten seconds of frames of the engine's own float frame time.
        const float dt = 1.f / float(fps);
        // Feeds the frame times in directly, without running the engine, so no other frames add to
        // the sum.
        for (int i = 0; i < fps * 10; ++i) ga->AddPlayTime(dt);
        EXPECT_EQ(ga->timer, 1000) << fps << " fps";
        game.engine().SendApplicationPause(true);
        auto timings = Records("Time game");
        ASSERT_EQ(timings.size(), before + 1) << fps;
        // The default of -1 makes a record without an interval fail the comparison instead of
        // throwing.
        EXPECT_EQ(timings.back().value("interval", int64_t(-1)), 1000) << timings.back().dump();
        EXPECT_NE(timings.back().dump().find("Gameplay"), std::string::npos);
        EXPECT_EQ(ga->timer, 0);
        EXPECT_FALSE(analytics->tracking()) << "stopped in the background";
        game.engine().SendApplicationPause(false);
        EXPECT_TRUE(analytics->tracking()) << "tracking again on return";
    }
}

TEST_F(AnalyticsGate, PlayTimeFollowsTheRunningFrames) {
    game.LoadSceneText(R"({"objects": [{"name": "GA", "components": [{"type": "GAInstance"}]}]})").Step();
    // Pausing and returning clears the time counted while the scene loaded, which allows the
    // narrow tolerance of one hundredth below.
    game.engine().SendApplicationPause(true);
    game.engine().SendApplicationPause(false);
    game.Run(10.0);
    EXPECT_NEAR(double(GAInstance::instance->timer), 1000.0, 1.0);
}

// Two seconds should give about 200. There is no reset after loading here, so the tolerance is
// wider than in the case above.
TEST_F(AnalyticsGate, QuittingReportsThePlayTimeNotYetReported) {
    game.LoadSceneText(R"({"objects": [{"name": "GA", "components": [{"type": "GAInstance"}]}]})").Step();
    game.Run(2.0);
    game.Find<GAInstance>()->OnApplicationQuit();  // as the engine's shutdown delivers it
    auto timings = Records("Time game");
    ASSERT_EQ(timings.size(), 1u);
    EXPECT_NEAR(double(timings[0].value("interval", int64_t(-1))), 200.0, 3.0) << timings[0].dump();
    EXPECT_FALSE(analytics->tracking());
}

// Only a collider on the object that carries the hero counts. The feet sit on a child object, the
// crate has the same collider type but is not the hero, and null must be tolerated.
TEST_F(AnalyticsGate, TriggerReportsTheHeroBodyOnce) {
    game.LoadSceneText(R"({"objects": [
      {"name": "GA", "components": [{"type": "GAInstance"}]},
      {"name": "Trigger", "components": [{"type": "TrigerCheck", "ID": 7}]},
      {"name": "Hero", "children": [{"name": "Feet"}]},
      {"name": "Crate"}]})")
        .Step();
    auto* body = game.Object("Hero")->AddComponent<CapsuleCollider2D>();
    auto* feet = game.Object("Feet")->AddComponent<CircleCollider2D>();
    auto* crate = game.Object("Crate")->AddComponent<CapsuleCollider2D>();
    GameObject* hero = game.Object("Hero");
    // Stands in for the game's own hero test, since this scene holds only bare objects.
    TrigerCheck::carriesHero = [hero](GameObject* o) { return o == hero; };
    auto* trigger = game.Find<TrigerCheck>();
    ASSERT_NE(trigger, nullptr);

    trigger->OnTriggerEnter2D(feet);
    trigger->OnTriggerEnter2D(crate);
    trigger->OnTriggerEnter2D(nullptr);
    EXPECT_TRUE(Records("Trigger7").empty()) << "feet and other bodies do not count";

    trigger->OnTriggerEnter2D(body);
    // Comes before the next step, while the marker still exists, so it shows that a repeated entry
    // in the same frame sends no second record.
    trigger->OnTriggerEnter2D(body);
    auto sent = Records("Trigger7");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].dump().find("\"Collider\""), std::string::npos);
    EXPECT_NE(sent[0].dump().find("\"Debug\""), std::string::npos);
    game.Step();
    EXPECT_EQ(game.Object("Trigger"), nullptr) << "the marker is gone";
}

}  // namespace
