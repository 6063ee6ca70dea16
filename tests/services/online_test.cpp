#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalServer.h"
#include "TestGame.h"
#include "platform/core/GameObject.h"
#include "platform/services/Device.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/PlatformConfig.h"
#include "platform/storage/Prefs.h"
#include "services/achievements/AchievementManager.h"
#include "services/loading/LoadingSceneManager.h"
#include "services/online/AndroidLevelReloader.h"
#include "services/online/GooglePlayManager.h"
#include "services/online/PlayerPrefsPlus.h"

namespace {
// An achievement's progress is kept in the prefs under its link and condition, so the second one
// counts in "AllAchievements_Times". One repetition is enough for either to unlock.
const char* kMenu = R"({"objects": [
  {"name": "Online", "components": [{"type": "GooglePlayManager"}, {"type": "AndroidLevelReloader"}]},
  {"name": "Achievements", "components": [
    {"type": "AchievementsBase", "achievementBase": [
      {"title": "Once", "link": "Once", "gp_link": "gp_once", "platform": "Any",
       "conditions": [{"condition": "C", "value": 1}]},
      {"title": "All", "link": "AllAchievements", "gp_link": "gp_all", "platform": "Mobile",
       "conditions": [{"condition": "Times", "value": 1}]}]},
    {"type": "AchievementManager"}]},
  {"name": "Codes", "components": [{"type": "PlayerPrefsPlus"}]}]})";

// The phone form with the recording platform and a probe that fails at once (offline) unless told.
struct Phone : ::testing::Test {
    void SetUp() override {
        // The platform is set before any scene loads, because the online manager is published on
        // the phone and not on the desktop.
        Device::SetPlatform(Platform::Android);
        auto services = std::make_unique<RecordingGamesServices>();
        // The raw pointer is taken before ownership moves to the platform. It stays valid until
        // TearDown installs another object in its place.
        games = services.get();
        PlatformServices::Install(std::move(services));
        PlatformServices::Install(std::make_unique<RecordingAnalytics>());
        GooglePlayManager::isInternetExists = GooglePlayManager::isGoogleEnabled = false;
        LoadingSceneManager::loadingInProgress = false;
        Online(false);
    }
    void TearDown() override {
        Device::Reset();
        // Drops the probe address that Online() wrote into the shared configuration.
        PlatformConfig::Reload();
        PlayerPrefsPlus::developerSwitch = false;
        PlatformServices::Install(std::make_unique<RecordingGamesServices>());
    }
    // An address that is not http is refused at once, like a phone without a network.
    void Online(bool on) {
        // Changes a copy and sets it whole, so the other configuration values stay as they were.
        PlatformConfig c = PlatformConfig::Get();
        c.probeUrl = on ? server.Url("/") : "offline:";
        PlatformConfig::Set(c);
    }
    // The probe's answer takes real time; the frames go on meanwhile.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is measured in real time, because a count of frames could run out before the
        // server's thread has answered. The pause of 1 ms gives that thread room, and the last
        // check catches an answer that arrived with the final frame.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Declared before the game and therefore destroyed after it, so the server outlives whatever
    // the game still has running. The length of 2 in the header is that of the body "ok".
    LocalServer server{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok"};
    int Count(const std::string& call) const {
        return int(std::count(games->calls.begin(), games->calls.end(), call));
    }
    TestGame game;
    RecordingGamesServices* games = nullptr;
};

TEST_F(Phone, OfflineLaunchNeverSignsInAndTheCloudWritesNothing) {
    game.LoadSceneText(kMenu).Run(2);
    ASSERT_NE(GooglePlayManager::manager, nullptr);
    EXPECT_EQ(Count("SignIn"), 0);
    EXPECT_FALSE(GooglePlayManager::isInternetExists);
    // Without a sign-in neither an explicit save nor going to the background may produce a commit.
    games->script.alreadySignedIn = false;
    GooglePlayManager::SaveGame();
    AndroidLevelReloader::LeaveApplication();
    game.Step(5);
    EXPECT_TRUE(games->commits.empty()) << "not signed in: nothing written anywhere";
}

// The first manager survives the reload, and the copy that comes with the second scene has to give
// way to it. Comparing pointers shows that it is the same object and not a replacement.
TEST_F(Phone, OneManagerAfterReloadingTheMenuAndNoneOnTheDesktop) {
    game.LoadSceneText(kMenu).Step(2);
    GooglePlayManager* first = GooglePlayManager::manager.get();
    game.LoadSceneText(kMenu).Step(2);
    EXPECT_EQ(GooglePlayManager::manager.get(), first);
    EXPECT_EQ(game.FindAll<GooglePlayManager>().size(), 1u);
}

TEST(Desktop, PublishesNoOnlineManager) {
    TestGame desktop;
    desktop.LoadSceneText(kMenu).Run(2);
    EXPECT_EQ(GooglePlayManager::manager, nullptr);
    GooglePlayManager::SaveGame();  // finds no manager: nothing happens
}

// The string can be built without a manager, straight from the prefs. "Last" is the highest open
// map entry and is 1 when none is stored; entries 2 to 5 make it 5, while 23 lies outside the map
// and is passed over.
TEST_F(Phone, CloudStringOfAFreshInstallAndOfOpenMapEntries) {
    EXPECT_EQ(GooglePlayManager::BuildSaveString(), "GameSave;Coins:0;Last:1;AdBlock:0;HP:0;EP:0;IP:0;EC:0");
    for (int n = 2; n <= 5; ++n) Prefs::SetInt("LevelVisible_" + std::to_string(n), 1);
    Prefs::SetInt("LevelVisible_23", 1);  // beyond the map
    Prefs::SetInt("coinsCollected", 120);
    Prefs::SetInt("Item_SildraCupcake", 2);
    EXPECT_EQ(GooglePlayManager::BuildSaveString(),
              "GameSave;Coins:120;Last:5;AdBlock:0;HP:0;EP:0;IP:0;EC:2");

    games->script.alreadySignedIn = true;
    game.LoadSceneText(kMenu).Step(2);
    GooglePlayManager::SaveGame();
    // The write takes a few frames to be committed, so it is not there right after the call.
    game.Step(4);
    ASSERT_EQ(games->commits.size(), 1u);
    EXPECT_EQ(games->commits[0].name, "kq_cloud_game_save");
    EXPECT_EQ(games->commits[0].bytes, "GameSave;Coins:120;Last:5;AdBlock:0;HP:0;EP:0;IP:0;EC:2");
}

TEST_F(Phone, TheReadPathKeepsWhatDoesNotParse) {
    game.LoadSceneText(kMenu).Step(2);
    Prefs::SetInt("coinsCollected", 500);
    Prefs::SetInt("Item_Health", 3);
    GooglePlayManager* m = GooglePlayManager::manager.get();
    // Each field is read by itself: "Coins:x" and the empty "HP:" keep the stored values, while
    // "EP:4" is still taken. "Last:3" opens the entries 1, 2 and 3.
    m->SavedGameLoaded(SavedGameStatus::Success, "GameSave;Coins:x;Last:3;HP:;EP:4");
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 500) << "a damaged Coins never zeroes the bank";
    EXPECT_EQ(Prefs::GetInt("Item_Health"), 3);
    EXPECT_EQ(Prefs::GetInt("Item_Energy"), 4);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Prefs::GetInt("LevelVisible_" + std::to_string(n)), 1) << n;
    EXPECT_EQ(Prefs::GetInt("lastOpenLevel"), 3);
    EXPECT_EQ(Prefs::GetInt("IsCloudLoaded"), 1);
    // The number is cut to 22 before any entries are opened, so a huge value does not fill the
    // prefs with keys.
    m->SavedGameLoaded(SavedGameStatus::Success, "GameSave;Last:999999");
    EXPECT_EQ(Prefs::GetInt("lastOpenLevel"), 22) << "bounded to the map's entries";
    EXPECT_FALSE(Prefs::HasKey("LevelVisible_23"));
}

TEST_F(Phone, QuitWritesOnlyAfterTenSecondsPauseAlways) {
    games->script.alreadySignedIn = true;
    game.LoadSceneText(kMenu).Step(2);
    // With the two frames before it this makes about 9.83 s, just under the limit. The 4 frames
    // and 0.3 s further down bring it to about 10.2 s, and the next quit does write.
    game.Run(9.8);
    AndroidLevelReloader::QuitApplication();
    EXPECT_TRUE(games->commits.empty());
    EXPECT_TRUE(game.Logged("less than 10 s"));
    AndroidLevelReloader::LeaveApplication();
    game.Step(4);
    EXPECT_EQ(games->commits.size(), 1u) << "going to the background writes whatever the run time";
    game.Run(0.3);
    AndroidLevelReloader::QuitApplication();
    EXPECT_EQ(games->commits.size(), 2u) << "the quit's write lands although no frame follows";

    // A stored scene number could make a resume start a load. No loader may appear here.
    Prefs::SetInt("_LoadedScene", 5);
    AndroidLevelReloader::ResumeApplication();
    game.Step();
    EXPECT_EQ(game.FindAll<LoadingSceneManager>().size(), 0u) << "the packed save is switched off";
}

TEST_F(Phone, UnlocksBeforeTheServicesAreUsableAreResentAndAllAchievementsCounts) {
    games->script.alreadySignedIn = true;
    game.LoadSceneText(kMenu).Step(2);
    // Fulfils the single condition of "Once" while the services are still offline.
    AchievementManager::SetData("Once", "C", 1);
    game.Step(3);
    EXPECT_EQ(Count("Unlock gp_once"), 0) << "before the first scene change the unlock is dropped";

    // The probe now points at the local server, and the check has to be started again to notice
    // it.
    Online(true);
    GooglePlayManager::manager->CheckInternet();
    EXPECT_TRUE(StepUntil([] { return GooglePlayManager::isGoogleEnabled; }));
    game.Step(3);
    EXPECT_EQ(Count("Unlock gp_once"), 1) << "resent once the services are usable";

    // "Once" is done by now, so all the others count as complete. That raises the counter to 1,
    // which is itself the condition of the last achievement.
    GooglePlayManager::manager->CheckAllAchievements();
    EXPECT_EQ(Prefs::GetInt("AllAchievements_Times"), 1);
    game.Step(3);
    EXPECT_EQ(Count("Unlock gp_all"), 1);
}

TEST_F(Phone, TheLoaderWaitsWhileAReconnectionSignInRuns) {
    game.LoadSceneText(kMenu).Step(2);
    GooglePlayManager* m = GooglePlayManager::manager.get();
    // The handle is stored in the manager's field by hand because that is where the loader looks
    // for a sign-in in progress.
    m->reConnectionGoogle = m->StartCoroutine(m->OnWebConnection());
    games->script.answerFrames = 120;
    int start = Time::frameCount();
    LoadingSceneManager::LoadScene(TestGame::SceneNumber("sandbox"));
    // 100 frames are fewer than the 120 the sign-in takes, so it must still be running.
    game.Step(100);
    EXPECT_TRUE(m->reConnectionGoogle.IsRunning());
    EXPECT_TRUE(game.RunUntil([] { return SceneManager::GetActiveScene()->name() == "sandbox"; }, 1000));
    // The loader's own waits take 9.5 s, or 570 frames. The bound uses 560 to leave a little
    // slack, and still fails if the two waits overlap.
    EXPECT_GE(Time::frameCount() - start, 120 + 560) << "the waits start after the sign-in ends";
}

TEST_F(Phone, DeveloperCodesNeedTheSwitchAndQuickLetters) {
    game.LoadSceneText(kMenu).Step(2);
    auto* codes = game.Find<PlayerPrefsPlus>();
    Prefs::SetInt("coinsCollected", 10);
    // The letters are "w" and then "q", passed with the time since the last frame. The same pair
    // is tried with the switch off, too slowly, and in time.
    codes->Type("w", 0.016f);
    codes->Type("q", 0.016f);
    EXPECT_FALSE(Prefs::HasKey("LevelVisible_21")) << "the switch is off";

    PlayerPrefsPlus::developerSwitch = true;
    codes->Type("w", 0.016f);
    for (int i = 0; i < 40; ++i) codes->Type("", 0.016f);  // 0.64 s: too slow
    codes->Type("q", 0.016f);
    EXPECT_FALSE(Prefs::HasKey("LevelVisible_21"));
    // A full second without a letter clears the "q" left over from the slow attempt, so the next
    // pair starts fresh.
    codes->Type("", 1.f);
    codes->Type("w", 0.016f);
    // A gap of 0.3 s between the letters is still accepted, unlike the 0.64 s above.
    codes->Type("", 0.3f);
    codes->Type("q", 0.016f);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_21"), 1);
    EXPECT_EQ(Prefs::GetInt("lastOpenLevel"), 21);
    // A capital letter counts like a small one, so this begins the wipe code that "z" completes.
    codes->Type("Q", 0.016f);
    codes->Type("z", 0.016f);
    EXPECT_FALSE(Prefs::HasKey("coinsCollected")) << "the wipe code deletes every value";
}
}  // namespace
