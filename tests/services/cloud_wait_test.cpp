#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "LocalServer.h"
#include "TestGame.h"
#include "platform/core/GameObject.h"
#include "platform/services/Device.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/PlatformConfig.h"
#include "services/online/CloudWait.h"
#include "services/online/GooglePlayManager.h"
#include "ui/UIWaitForLoading.h"

namespace {
using Signal = CloudWait::Signal;
std::vector<Signal> heard;
void Record(Signal s) { heard.push_back(s); }

const char* kMenu = R"({"objects": [{"name": "Online", "components": [{"type": "GooglePlayManager"}]}]})";

// The phone form, signed in already, its probe answered by a local server or refused at once (offline).
struct CloudPhone : ::testing::Test {
    void SetUp() override {
        Device::SetPlatform(Platform::Android);
        auto services = std::make_unique<RecordingGamesServices>();
        services->script.alreadySignedIn = true;
        PlatformServices::Install(std::move(services));
        GooglePlayManager::isInternetExists = GooglePlayManager::isGoogleEnabled = false;
        saved = CloudWait::listener;
        CloudWait::listener = &Record;
        heard.clear();
    }
    void TearDown() override {
        CloudWait::listener = saved;
        Device::Reset();
        PlatformConfig::Reload();
        PlatformServices::Install(std::make_unique<RecordingGamesServices>());
    }
    void Online(bool on) {
        PlatformConfig c = PlatformConfig::Get();
        c.probeUrl = on ? server.Url("/") : "offline:";
        PlatformConfig::Set(c);
    }
    // What a start of the menu tells the panel; the probe's answer takes real time, the frames go on.
    std::vector<Signal> StartUp(bool online, size_t expected) {
        Online(online);
        heard.clear();
        TestGame game;
        game.LoadSceneText(kMenu);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < end && heard.size() < expected) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game.Run(0.5);
        return heard;
    }
    LocalServer server{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok"};
    void (*saved)(Signal) = nullptr;
};
}  // namespace

// The start-up probe shows the wait panel and ends it: with an error offline, at once after the sign-in.
TEST_F(CloudPhone, TheStartUpProbeShowsTheWaitAndEndsIt) {
    struct Case {
        bool online;
        std::vector<Signal> signals;
    } cases[] = {{false, {Signal::ShowLoading, Signal::EndWithError}},
                 {true, {Signal::ShowLoading, Signal::ForcedEnd}}};
    for (const Case& c : cases)
        EXPECT_EQ(StartUp(c.online, c.signals.size()), c.signals) << "online " << c.online;
}

// Reading the cloud save ends the wait well whatever the read gave.
TEST_F(CloudPhone, ReadingTheCloudSaveEndsTheWaitEitherWay) {
    Online(false);
    TestGame game;
    game.LoadSceneText(kMenu).Step(2);
    GooglePlayManager* m = GooglePlayManager::manager.get();
    ASSERT_TRUE(m);
    heard.clear();
    m->SavedGameLoaded(SavedGameStatus::Success, "GameSave;Coins:5");
    EXPECT_EQ(heard, std::vector<Signal>{Signal::EndOK});
    m->SavedGameLoaded(SavedGameStatus::InternalError, "");
    EXPECT_EQ(heard, (std::vector<Signal>{Signal::EndOK, Signal::EndOK}));
}

// The calls reach the panel's own entry points, which leave it hidden; only its hooks show it.
TEST(CloudWaitPanel, TheCloudCallsLeaveThePanelHidden) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Wait", "components": [
        {"type": "UIWaitForLoading", "mainPanel": 2}]}, {"id": 2, "name": "Wait Panel", "active": false}]})");
    game.Step(1);
    CloudWait::ShowLoading();
    game.Step(1);
    EXPECT_FALSE(game.Object("Wait Panel")->activeSelf());
    UIWaitForLoading::loading->_ShowLoading();
    EXPECT_TRUE(game.Object("Wait Panel")->activeSelf());
}
