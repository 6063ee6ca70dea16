#include <gtest/gtest.h>

#include "TestGame.h"
#include "core_fixtures.h"
#include "platform/base/Mathf.h"
#include "platform/base/Random.h"
#include "platform/core/FramePacer.h"

TEST(Time, FixedStepsKeepPaceWithTheFrameRate) {
    struct Case {
        double fps;
        int frames;
        int expectedSteps;
    } cases[] = {
        {30, 30, 50},                              // 1 s of 0.02 s steps whatever the frame rate
        {60, 60, 50}, {144, 144, 50}, {60, 1, 0},  // 1/60 s holds no whole step yet
        {60, 5, 4},                                // 0.0833 s
        {50, 3, 3},                                // exactly one step a frame, no drift
    };
    for (const auto& c : cases) {
        Engine engine(EngineOptions{true, 1.0 / c.fps, 0});
        auto* j = engine.CreateObject("Stepper")->AddComponent<Journal>();
        for (int i = 0; i < c.frames; ++i) engine.Frame();
        EXPECT_EQ(j->fixedUpdates, c.expectedSteps) << c.fps << " fps, " << c.frames << " frames";
        EXPECT_EQ(j->updates, c.frames);
    }
}

TEST(Time, TimeScaleSlowsGameTimeNotRealTime) {
    TestGame game;
    Time::SetTimeScale(0.5f);
    game.Step(60);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.f, 1e-4f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.f / 60, 1e-6f);
}

TEST(Random, RangesFollowTheirRules) {
    Random::InitState(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int n = Random::Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6) << "the upper bound of an integer range is never drawn";
        sawLow |= n == 3;
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    Random::InitState(7);
    int a = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

TEST(Mathf, RoundsHalfToEvenAndFormatsWithAPointInAnyLocale) {
    EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
    EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may be missing: the format must not care either way
    EXPECT_EQ(Mathf::FormatFloat(1.25, 2), "1.25");
    EXPECT_EQ(Mathf::FormatFloat(-0.0001, 2), "0");
    EXPECT_EQ(Mathf::FormatFloat(3.0, 3), "3");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(*Mathf::ParseNumber("1,5"), 1.5);
    EXPECT_EQ(*Mathf::ParseNumber(" -2.25 "), -2.25);
    EXPECT_FALSE(Mathf::ParseNumber("1.5x"));
    EXPECT_FALSE(Mathf::ParseNumber(""));
}

TEST(FramePacer, SleepsTheRestOfEachFrameAndMakesUpForLateWakes) {
    using namespace std::chrono;
    using Clock = FramePacer::Clock;
    const Clock::duration period = FramePacer::Period(60);
    EXPECT_NEAR(duration<double>(period).count(), 1.0 / 60, 1e-9);
    EXPECT_EQ(FramePacer::Period(0), period) << "no target: the desktop's 60";
    EXPECT_NEAR(duration<double>(FramePacer::Period(30)).count(), 1.0 / 30, 1e-9);

    // Frames of 5 ms wait out the rest of the period; a sleep that woke 3 ms late is made up by the next.
    FramePacer pacer;
    Clock::time_point start{};
    Clock::time_point frameStart = start;
    struct Case {
        milliseconds work, lateWake;
    } frames[] = {{5ms, 0ms}, {5ms, 3ms}, {5ms, 0ms}, {20ms, 0ms}, {5ms, 0ms}};
    std::vector<Clock::time_point> starts;
    for (const auto& f : frames) {
        starts.push_back(frameStart);
        Clock::time_point end = frameStart + f.work;
        frameStart = end + pacer.Wait(end, 60) + f.lateWake;
    }
    // Frame starts land on the period's grid, after the first: the 3 ms late wake and the 20 ms frame
    // shift nothing after them beyond what could not be helped.
    auto at = [&](int i) {
        using Ms = duration<double, std::milli>;
        return Ms(starts[size_t(i)] - start).count();
    };
    const double ms = duration<double, std::milli>(period).count();
    EXPECT_NEAR(at(1), 5 + ms, 1e-6);
    EXPECT_NEAR(at(2), 5 + 2 * ms + 3, 1e-6) << "woke late";
    EXPECT_NEAR(at(3), 5 + 3 * ms, 1e-6) << "made up";
    EXPECT_NEAR(at(4), 5 + 3 * ms + 20, 1e-6) << "a slow frame is not slept after";

    // A loop far behind (a long load) starts afresh instead of racing through frames without sleeping.
    FramePacer behind;
    Clock::time_point t = start;
    EXPECT_GT(behind.Wait(t + 5ms, 60), Clock::duration::zero());
    Clock::time_point later = t + 5ms + 2s;
    double waited = duration<double, std::milli>(behind.Wait(later, 60)).count();
    EXPECT_NEAR(waited, ms, 1e-6);
}
