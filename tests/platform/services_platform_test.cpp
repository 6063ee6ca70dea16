/*
 * Checks how PlatformSystem and PlatformServices tie the services to the engine's life cycle. An
 * update hands frame time to the installed services, pause and quit write pending preferences, and
 * Shutdown closes the font library.
 */
#include <SDL_ttf.h>

#include "platform/render/Fonts.h"
#include "platform/services/PlatformServices.h"
#include "storage_test_support.h"

namespace {
using PlatformSystemTest = SaveFolderTest;

TEST_F(PlatformSystemTest, FrameDeliversAnswersAndQuitKeepsThePrefs) {
    auto games = std::make_unique<RecordingGamesServices>();
    // Install takes ownership, so raw pointers are kept for looking inside; they are good for as
    // long as the services stay installed.
    auto* recorded = games.get();
    PlatformServices::Install(std::move(games));
    auto ads = std::make_unique<DesktopRewardedVideo>();
    auto* video = ads.get();
    PlatformServices::Install(std::move(ads));

    float dt = 0.25f;
    PlatformSystem system([&] { return dt; });
    bool signedIn = false;
    PlatformServices::Games().SignIn([&](bool ok) { signedIn = ok; });
    video->Load("unit");
    system.OnUpdate();
    EXPECT_TRUE(signedIn);
    // The first update brings the clock to 0.25 s, enough for the sign-in answer but not for the
    // video; the second brings it to 0.5 s and the video is loaded.
    EXPECT_FALSE(video->IsLoaded());
    system.OnUpdate();
    EXPECT_TRUE(video->IsLoaded()) << "timers run on the time the engine hands over";
    EXPECT_EQ(recorded->calls, std::vector<std::string>{"SignIn"});

    Prefs::SetInt("coinsCollected", 7);
    system.OnApplicationPause(true);
    EXPECT_NE(FileText(dir / "prefs.json").find("coinsCollected"), std::string::npos)
        << "a backgrounded game may be killed: pending prefs are written";
    Prefs::SetInt("coinsCollected", 8);
    system.OnQuit();
    // Reopens the store from the folder, so the 8 must come from the file that OnQuit wrote and
    // not from memory.
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 8);
}
}  // namespace

// Found by the scene fuzzer: text measured in a headless run opened fonts that nothing closed.
TEST(PlatformShutdown, ClosesTheFontsTextOpened) {
    Paths::SetContentDir(std::filesystem::path(PLATFORMER_SOURCE_DIR) / "data");
    ASSERT_TRUE(Fonts::Get().available()) << "the Latin font opens";
    ASSERT_TRUE(TTF_WasInit());
    PlatformServices::Shutdown();
    EXPECT_FALSE(TTF_WasInit()) << "the font library and its fonts are closed";
    EXPECT_TRUE(Fonts::Get().available()) << "and open again on the next use";
    // The check above opened the fonts again, so they are closed here by hand.
    Fonts::Get().Close();
}
