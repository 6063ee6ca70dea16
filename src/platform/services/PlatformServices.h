#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/services/Analytics.h"
#include "platform/services/GamesServices.h"
#include "platform/services/InAppReview.h"
#include "platform/services/RewardedVideo.h"

// Where the game finds the platform services. The desktop forms are made on first use; tests install the
// recording doubles.
class PlatformServices {
public:
    static GamesServices& Games();
    static RewardedVideo& Ads();
    static InAppReview& Review();
    static Analytics& GetAnalytics();

    // The installed service replaces the current one; its pending answers are dropped with it.
    static void Install(std::unique_ptr<GamesServices> service);
    static void Install(std::unique_ptr<RewardedVideo> service);
    static void Install(std::unique_ptr<InAppReview> service);
    static void Install(std::unique_ptr<Analytics> service);

    // Once a frame, with the delayed calls: delivers due answers and runs the services' timers.
    static void Tick(float unscaledDt);
    // At quit: saves the preference store, stops web requests and drops the services.
    static void Shutdown();
};

// The frame's hook for the above: Tick on the frame's update, flushes at pause and quit. Made by
// Engine::System<PlatformSystem>(), it reads the frame's unscaled time; tests hand it their own clock.
class PlatformSystem : public EngineSystem {
public:
    PlatformSystem();
    explicit PlatformSystem(std::function<float()> unscaledDeltaTime)
        : unscaledDt(std::move(unscaledDeltaTime)) {}
    void OnUpdate() override;
    void OnRender(float alpha) override;  // the save-failure notice, over everything else
    void OnApplicationPause(bool paused) override;
    void OnQuit() override;

    // The player is told once a run that saving failed: a line across the screen for a few seconds.
    static constexpr float kNoticeSeconds = 8.f;
    const std::string& saveNotice() const { return notice; }

private:
    std::function<float()> unscaledDt;
    std::string notice;
    float noticeLeft = 0;
};
