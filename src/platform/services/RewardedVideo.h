#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/FrameQueue.h"

struct RewardedVideoEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const std::string& type, double amount)> rewarded;
};

// Rewarded video ads: one ad at a time, loaded for an ad unit, consumed by showing it. Events arrive on the
// main thread, never inside the call that caused them.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual void Initialize(std::function<void(bool success)> done) = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Tick(float /*unscaledDt*/) {}
    void SetEvents(RewardedVideoEvents e) { events = std::move(e); }

protected:
    void EmitLoaded();
    void EmitFailed(const std::string& error);
    void EmitOpened();
    void EmitClosed();
    void EmitRewarded(const std::string& type, double amount);
    RewardedVideoEvents events;
};

// The desktop's stand-in for a video: a short full-screen panel with a countdown and a close button. The
// reward is granted when the countdown ends; closing earlier forfeits it.
class DesktopRewardedVideo : public RewardedVideo {
public:
    struct Panel {
        bool visible = false;
        std::string title = "Rewarded video";
        float videoTimer = 0;  // counts down from videoLength
        float videoLength = 5;
        int SecondsLeft() const;  // what the countdown shows
    };
    using PanelHook = std::function<void(const Panel&)>;

    float loadTime = 0.5f;  // a video takes a moment to arrive, as on the phone
    float loadTimer = 0;

    void Initialize(std::function<void(bool success)> done) override;
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override { return state == State::Loaded; }
    void Show() override;
    void Tick(float unscaledDt) override;

    void PressClose();  // the panel's close button
    const Panel& panel() const { return shown; }
    // The presentation layer draws the panel from here; called when it opens, every frame it shows, and when
    // it closes.
    void SetPanelHook(PanelHook hook) { panelHook = std::move(hook); }

private:
    enum class State { Idle, Loading, Loaded, Showing };
    void Finish(bool rewarded);

    State state = State::Idle;
    Panel shown;
    PanelHook panelHook;
    FrameQueue answers;
};

// Test double: records calls; loads and shows as scripted.
class RecordingRewardedVideo : public RewardedVideo {
public:
    enum class LoadScript { Immediate, Late, Fail, Never };
    enum class ShowScript { WatchToEnd, CloseWithoutReward };
    struct Script {
        bool initSucceeds = true;
        LoadScript load = LoadScript::Immediate;
        int lateFrames = 120;  // for Late: frames until the video arrives
        std::string failError = "No fill";
        ShowScript show = ShowScript::WatchToEnd;
    } script;

    std::vector<std::string> calls;  // "Initialize", "Load <unit>", "Show"

    void Initialize(std::function<void(bool success)> done) override;
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override { return loaded; }
    void Show() override;
    void Tick(float unscaledDt) override;

private:
    bool loaded = false;
    int loadToken = 0;  // a newer Load makes the answer of an older one stale
    FrameQueue answers;
};
