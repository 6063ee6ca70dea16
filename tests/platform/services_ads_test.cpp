/*
 * Drives the desktop rewarded video and its scripted double without a game, by calling Tick with a
 * fixed frame time. Events turns the callbacks into a list of words, so a test checks both which
 * events came and in what order. The usual path is Load, some frames, Show, more frames, with
 * results reported through the callbacks along the way.
 */
#include <string>
#include <vector>

#include "platform/services/RewardedVideo.h"
#include "storage_test_support.h"

namespace {
constexpr float kFrame = 1.f / 60.f;

// What the game's handlers saw, in order.
struct Events {
    std::vector<std::string> seen;
    // The handlers capture this, so the Events object must stay where it is for as long as ads may
    // call them. Their order is fixed: loaded, failed, opened, closed, reward.
    void Attach(RewardedVideo& ads) {
        ads.SetEvents({
            [this] { seen.push_back("loaded"); },
            [this](const std::string& error) { seen.push_back("failed: " + error); },
            [this] { seen.push_back("opened"); },
            [this] { seen.push_back("closed"); },
            [this](const std::string&, double) { seen.push_back("reward"); },
        });
    }
};

void Frames(RewardedVideo& ads, int n) {
    for (int i = 0; i < n; ++i) ads.Tick(kFrame);
}

using RewardedVideoTest = SaveFolderTest;

TEST_F(RewardedVideoTest, DesktopVideoGrantsTheRewardWhenItsCountdownEnds) {
    DesktopRewardedVideo ads;
    Events events;
    events.Attach(ads);
    std::vector<int> countdown;
    ads.SetPanelHook([&](const DesktopRewardedVideo::Panel& p) {
        // Notes a number only when it changes, so many calls within one second leave one entry.
        // The hidden panel at the end is skipped, which is why no 0 is expected.
        if (p.visible && (countdown.empty() || countdown.back() != p.SecondsLeft()))
            countdown.push_back(p.SecondsLeft());
    });

    ads.Load("desktop-rewarded-revive");
    // 29 frames are about 0.48 s and 31 are about 0.52 s. The load must finish between the two,
    // which leaves a frame of room for rounding in the summed time.
    Frames(ads, 29);
    EXPECT_FALSE(ads.IsLoaded()) << "a video takes a moment to load";
    Frames(ads, 2);
    EXPECT_TRUE(ads.IsLoaded());
    EXPECT_EQ(events.seen, std::vector<std::string>{"loaded"});

    ads.Show();
    EXPECT_TRUE(ads.panel().visible);
    EXPECT_EQ(ads.panel().title, "Rewarded video");
    EXPECT_FALSE(ads.IsLoaded()) << "showing uses the video up";
    // The panel is visible as soon as Show returns, but the opened event is looked for after a
    // tick.
    Frames(ads, 1);
    EXPECT_EQ(events.seen.back(), "opened");

    // Five seconds of frames; the game may be paused meanwhile, the countdown runs on unscaled time.
    Frames(ads, 5 * 60 + 1);
    EXPECT_FALSE(ads.panel().visible);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "opened", "reward", "closed"}));
    EXPECT_EQ(countdown, (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST_F(RewardedVideoTest, ClosingTheDesktopPanelEarlyForfeitsTheReward) {
    DesktopRewardedVideo ads;
    Events events;
    events.Attach(ads);
    ads.Load("desktop-rewarded-revive");
    Frames(ads, 60);
    ads.Show();
    // Two of the five seconds.
    Frames(ads, 120);
    ads.PressClose();
    EXPECT_FALSE(ads.panel().visible);
    // Ten seconds, longer than the whole countdown, so a reward still pending after the close
    // would show up here.
    Frames(ads, 600);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(RewardedVideoTest, DesktopRefusesWhatThePhoneWouldRefuse) {
    DesktopRewardedVideo ads;
    Events events;
    events.Attach(ads);
    ads.Show();
    EXPECT_FALSE(ads.panel().visible) << "nothing loaded, nothing shown";
    ads.Load("");
    Frames(ads, 60);
    // The list holds nothing else, so the Show with nothing loaded raised no event either.
    EXPECT_EQ(events.seen, std::vector<std::string>{"failed: no ad unit id configured"});
    EXPECT_FALSE(ads.IsLoaded());

    bool initialised = false;
    ads.Initialize([&](bool ok) { initialised = ok; });
    // The answer must not come from within Initialize; it arrives with the next tick.
    EXPECT_FALSE(initialised);
    Frames(ads, 1);
    EXPECT_TRUE(initialised);
}

TEST_F(RewardedVideoTest, RecordingDoublePlaysEachScript) {
    using Load = RecordingRewardedVideo::LoadScript;
    using Show = RecordingRewardedVideo::ShowScript;
    const struct {
        const char* what;
        Load load;
        Show show;
        int framesBeforeShow;
        std::vector<std::string> expect;
        bool loadedAfter;
    } cases[] = {
        {"watched", Load::Immediate, Show::WatchToEnd, 1, {"loaded", "opened", "reward", "closed"}, false},
        {"closed early", Load::Immediate, Show::CloseWithoutReward, 1, {"loaded", "opened", "closed"}, false},
        // Too late for this show: it arrives after the game stopped waiting, and stays for the next one.
        {"late, not yet", Load::Late, Show::WatchToEnd, 119, {"loaded"}, true},
        {"late, arrived", Load::Late, Show::WatchToEnd, 120, {"loaded", "opened", "reward", "closed"}, false},
        {"fails", Load::Fail, Show::WatchToEnd, 1, {"failed: No fill"}, false},
        {"never loads", Load::Never, Show::WatchToEnd, 3600, {}, false},
    };
    for (const auto& c : cases) {
        RecordingRewardedVideo ads;
        ads.script.load = c.load;
        ads.script.show = c.show;
        Events events;
        events.Attach(ads);
        ads.Load("unit");
        Frames(ads, c.framesBeforeShow);
        // The game shows only what is loaded, as its wait routine does.
        if (ads.IsLoaded()) ads.Show();
        Frames(ads, 5);
        EXPECT_EQ(events.seen, c.expect) << c.what;
        EXPECT_EQ(ads.IsLoaded(), c.loadedAfter) << c.what;
    }

    // A newer load makes the older one's answer stale.
    RecordingRewardedVideo ads;
    ads.script.load = Load::Late;
    ads.script.lateFrames = 10;
    Events events;
    events.Attach(ads);
    ads.Load("unit");
    Frames(ads, 5);
    ads.Load("unit");
    // 14 frames after the first load, past its 10, but only 9 after the second. The next frame
    // completes the second load, and a single "loaded" is reported for both calls.
    Frames(ads, 9);
    EXPECT_TRUE(events.seen.empty());
    Frames(ads, 1);
    EXPECT_EQ(events.seen, std::vector<std::string>{"loaded"});
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"Load unit", "Load unit"}));
}
}  // namespace
