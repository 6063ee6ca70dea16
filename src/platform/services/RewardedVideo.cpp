/*
 * Runs a rewarded ad from load to close, as a timed desktop simulation and as a scripted test
 * double. The desktop form moves from Idle through Loading and Loaded to Showing, then back to
 * Idle when the countdown ends or the panel is closed. Time and queued answers advance only in
 * Tick, which has to be called every frame for events to arrive.
 */
#include "platform/services/RewardedVideo.h"

#include <cmath>

#include "platform/base/Log.h"

// An event without a handler is skipped, so a caller may set just the ones it needs.
void RewardedVideo::EmitLoaded() {
    if (events.loaded) events.loaded();
}
void RewardedVideo::EmitFailed(const std::string& error) {
    if (events.failedToLoad) events.failedToLoad(error);
}
void RewardedVideo::EmitOpened() {
    if (events.opened) events.opened();
}
void RewardedVideo::EmitClosed() {
    if (events.closed) events.closed();
}
void RewardedVideo::EmitRewarded(const std::string& type, double amount) {
    if (events.rewarded) events.rewarded(type, amount);
}

// Rounds up, so 4.2 seconds left shows 5 and 0 appears only once the time has run out.
int DesktopRewardedVideo::Panel::SecondsLeft() const {
    return videoTimer > 0 ? int(std::ceil(videoTimer)) : 0;
}

void DesktopRewardedVideo::Initialize(std::function<void(bool success)> done) {
    answers.Later([done = std::move(done)] {
        if (done) done(true);
    });
}

void DesktopRewardedVideo::Load(const std::string& adUnitId) {
    if (state == State::Showing) {
        Log::Warning("[ADS] desktop: a video is showing; load ignored");
        return;
    }
    if (adUnitId.empty()) {
        answers.Later([this] { EmitFailed("no ad unit id configured"); });
        return;
    }
    // A loaded video is kept and no second loaded event is sent. A call while still loading falls
    // through and restarts the wait.
    if (state == State::Loaded) return;
    state = State::Loading;
    loadTimer = 0;
}

void DesktopRewardedVideo::Show() {
    if (state != State::Loaded) {
        Log::Warning("[ADS] desktop: no video loaded to show");
        return;
    }
    state = State::Showing;
    shown.visible = true;
    shown.videoTimer = shown.videoLength;
    Log::Info("[ADS] desktop: rewarded video panel open");
    answers.Later([this] { EmitOpened(); });
    // Draws the panel at once instead of waiting for the next Tick.
    if (panelHook) panelHook(shown);
}

void DesktopRewardedVideo::Tick(float unscaledDt) {
    // Queued answers go first, so an opened event that is due comes before the reward and close,
    // even if one long frame uses up the countdown.
    answers.Tick();
    if (state == State::Loading) {
        loadTimer += unscaledDt;
        if (loadTimer >= loadTime) {
            state = State::Loaded;
            EmitLoaded();
        }
    } else if (state == State::Showing) {
        shown.videoTimer -= unscaledDt;
        if (shown.videoTimer <= 0) {
            shown.videoTimer = 0;
            Finish(true);
        } else if (panelHook) {
            panelHook(shown);
        }
    }
}

void DesktopRewardedVideo::PressClose() {
    // The close may be posted for later, by which time the countdown can have ended; without this
    // check the closed event would be sent twice.
    if (state != State::Showing) return;
    Finish(false);
}

void DesktopRewardedVideo::Finish(bool rewarded) {
    // The state is Idle before any event goes out, so a handler can call Load for the next video;
    // while Showing, that call would be ignored.
    state = State::Idle;
    shown.visible = false;
    if (panelHook) panelHook(shown);
    Log::Info(rewarded ? "[ADS] desktop: video watched, reward granted"
                       : "[ADS] desktop: video closed early");
    // The phone's order: the reward, then the close.
    if (rewarded) EmitRewarded("Reward", 1);
    EmitClosed();
}

void RecordingRewardedVideo::Initialize(std::function<void(bool success)> done) {
    calls.push_back("Initialize");
    answers.Later([this, done = std::move(done)] {
        if (done) done(script.initSucceeds);
    });
}

void RecordingRewardedVideo::Load(const std::string& adUnitId) {
    calls.push_back("Load " + adUnitId);
    loaded = false;
    // Each call takes a new number, and an answer counts only if its number is still the latest.
    // After two quick loads, answer 1 finds loadToken at 2 and does nothing. Never also advances
    // it, silencing an earlier pending load.
    int token = ++loadToken;
    switch (script.load) {
        case LoadScript::Immediate:
        case LoadScript::Late:
            answers.Later(
                [this, token] {
                    if (token != loadToken) return;
                    loaded = true;
                    EmitLoaded();
                },
                script.load == LoadScript::Late ? script.lateFrames : 1);
            break;
        case LoadScript::Fail:
            answers.Later([this, token] {
                if (token == loadToken) EmitFailed(script.failError);
            });
            break;
        case LoadScript::Never:
            break;
    }
}

void RecordingRewardedVideo::Show() {
    calls.push_back("Show");
    if (!loaded) return;
    // The video is used up here, so a second Show is recorded but sends no events.
    loaded = false;
    answers.Later([this] { EmitOpened(); });
    answers.Later(
        [this] {
            if (script.show == ShowScript::WatchToEnd) EmitRewarded("Reward", 1);
            EmitClosed();
        },
        2);
}

void RecordingRewardedVideo::Tick(float) { answers.Tick(); }
