/*
 * Checks the Device service, whose settings are process-wide static state. The fixture clears the
 * locale variables and resets Device before a test body, then restores the variables and resets
 * Device again, so a test starts from the same defaults whatever ran before it. The bodies
 * override a setting through a static setter and read the effect back through a getter, the dump,
 * the log or a listener. The last test goes one step further and reads the quit request through an
 * Engine.
 */
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/runtime/DumpSections.h"
#include "platform/services/Device.h"
#include "storage_test_support.h"

namespace {
class DeviceTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // The value is copied into a std::string before unsetenv, because the pointer from getenv
        // may not survive a change to the environment. An unset variable is kept as nullopt, so
        // TearDown can tell it from one that was set to an empty text.
        for (const char* var : kLocaleVars) {
            const char* v = std::getenv(var);
            saved[var] = v ? std::optional<std::string>(v) : std::nullopt;
            ::unsetenv(var);
        }
        Device::Reset();
    }
    void TearDown() override {
        for (auto& [var, v] : saved) {
            if (v)
                ::setenv(var.c_str(), v->c_str(), 1);
            else
                ::unsetenv(var.c_str());
        }
        // Drops what the body overrode, such as a quit request or the Android platform, which
        // would otherwise carry over into the next test of the same process.
        Device::Reset();
        SaveFolderTest::TearDown();
    }
    static constexpr const char* kLocaleVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(DeviceTest, SystemLanguageIsTheEnglishNameOfTheLocale) {
    // Encoding and modifier are ignored (pt_BR.UTF-8@x gives Portuguese) and so is letter case
    // (UK_UA gives Ukrainian). Chinese is split by region or script: CN gives Simplified, TW or
    // Hant gives Traditional, and a bare zh stays plain Chinese.
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        {"ru_RU.UTF-8", "Russian"},
        {"en_US", "English"},
        {"de", "German"},
        {"pt_BR.UTF-8@x", "Portuguese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh-Hant-HK", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"sr_RS@latin", "SerboCroatian"},
        {"nb_NO", "Norwegian"},
        {"UK_UA", "Ukrainian"},
        {"eo", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.name) << c.locale;
}

TEST_F(DeviceTest, SystemLanguageFollowsTheEnvironmentsOrder) {
    // Variables are added from weakest to strongest and the earlier ones stay set, so a changed
    // answer proves precedence: LANG, then LC_ALL, then LANGUAGE, then the explicit setter.
    EXPECT_EQ(Device::SystemLanguage(), "Unknown") << "no locale at all";
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "French");
    ::setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "French") << "the C locale names no language";
    ::setenv("LC_ALL", "es_ES.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "Spanish");
    ::setenv("LANGUAGE", "ru:en", 1);
    // LANGUAGE holds a colon-separated priority list; from ru:en the first entry wins.
    EXPECT_EQ(Device::SystemLanguage(), "Russian");
    Device::SetSystemLanguage("Korean");
    EXPECT_EQ(Device::SystemLanguage(), "Korean");
}

TEST_F(DeviceTest, MemoryCanBeSetForTheFrameRateRule) {
    EXPECT_GT(Device::SystemMemoryMB(), 0);
    Device::SetSystemMemoryMB(2699);
    EXPECT_EQ(Device::SystemMemoryMB(), 2699);
    Device::SetSystemMemoryMB(0);
    // After zero the getter no longer gives 2699; the figure it gives instead is left open.
    EXPECT_NE(Device::SystemMemoryMB(), 2699);
}

TEST_F(DeviceTest, PlatformSwitchShowsInTheDump) {
    EXPECT_TRUE(Device::IsDesktop());
    EXPECT_EQ(Device::ParsePlatform("android"), Platform::Android);
    // An unrecognised name gives nullopt rather than falling back to a default platform.
    EXPECT_EQ(Device::ParsePlatform("ios"), std::nullopt);
    nlohmann::json dump;
    DumpSections::WriteAll(dump);
    EXPECT_EQ(dump["device"]["platform"], "desktop");

    Device::SetPlatform(*Device::ParsePlatform("android"));
    EXPECT_TRUE(Device::IsAndroid());
    // The same json object is filled a second time, so WriteAll has to replace the old platform
    // value.
    DumpSections::WriteAll(dump);
    EXPECT_EQ(dump["device"]["platform"], "android");
}

TEST_F(DeviceTest, ScreenSettersStoreAndTellTheListener) {
    std::vector<Device::ScreenSetting> told;
    Device::SetScreenListener([&](Device::ScreenSetting s) { told.push_back(s); });
    Device::SetResolution(1600, 900, true);
    Device::SetTargetFrameRate(30);
    Device::SetVSyncCount(2);
    Device::SetSleepTimeout(Device::NeverSleep);
    Device::SetFullScreen(false);
    EXPECT_EQ(Device::ScreenSize(), (Resolution{1600, 900}));
    EXPECT_FALSE(Device::FullScreen());
    EXPECT_EQ(Device::TargetFrameRate(), 30);
    EXPECT_EQ(Device::VSyncCount(), 2);
    EXPECT_EQ(Device::SleepTimeout(), Device::NeverSleep);
    using S = Device::ScreenSetting;
    // One entry per setter call, in call order. SetResolution also takes a full-screen flag but
    // reports just Resolution; the FullScreen entry comes from SetFullScreen(false), which
    // overrides the true passed along with 1600x900.
    EXPECT_EQ(told, (std::vector<S>{S::Resolution, S::FrameRate, S::VSync, S::SleepTimeout, S::FullScreen}));

    // A window that was resized by the player is news to the game, not a request to the window.
    Device::SetScreenSize({800, 600});
    // Still the 5 entries from above: SetScreenSize stores the size without calling the listener.
    EXPECT_EQ(told.size(), 5u);
    EXPECT_EQ(Device::ScreenSize(), (Resolution{800, 600}));
}

TEST_F(DeviceTest, ResolutionListFitsTheDisplay) {
    Device::SetDisplaySize({1600, 900});
    auto list = Device::Resolutions();
    ASSERT_FALSE(list.empty());
    for (auto r : list) EXPECT_TRUE(r.width <= 1600 && r.height <= 900) << r.width << "x" << r.height;
    EXPECT_EQ(list.back(), (Resolution{1600, 900}));
    // A list set by hand is sorted, so 1280x720 comes first, but not cut to the display: 1920x1080
    // stays although the display is 1600x900.
    Device::SetResolutions({{1920, 1080}, {1280, 720}});
    EXPECT_EQ(Device::Resolutions(), (std::vector<Resolution>{{1280, 720}, {1920, 1080}}));
}

TEST_F(DeviceTest, OpenUrlTakesOnlyWebAddressesAndLogsNoQuery) {
    EXPECT_TRUE(Device::OpenURL("https://example.com/game?token=secret123"));
    // The logged address ends before the question mark, since a query may carry a token.
    EXPECT_TRUE(Logged(Log::Level::Info, "https://example.com/game"));
    EXPECT_FALSE(Logged(Log::Level::Info, "secret123"));
    for (const char* bad : {"file:///home", "mailto:a@b.c", "intent://x", ""})
        EXPECT_FALSE(Device::OpenURL(bad)) << bad;
}

TEST_F(DeviceTest, StoragePermissionsGrantedOnDesktopAskedOnThePhone) {
    const std::string write = "android.permission.WRITE_EXTERNAL_STORAGE";
    EXPECT_TRUE(Device::HasStoragePermission(write));
    Device::SetPlatform(Platform::Android);
    EXPECT_FALSE(Device::HasStoragePermission(write));
    Device::RequestStoragePermission(write);
    EXPECT_TRUE(Device::HasStoragePermission(write));
    // A grant holds for the requested name; asking for write does not bring read with it.
    EXPECT_FALSE(Device::HasStoragePermission("android.permission.READ_EXTERNAL_STORAGE"));
}

TEST_F(DeviceTest, QuitIsARequestTheLoopReads) {
    EXPECT_FALSE(Device::QuitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
}
}  // namespace

// The game's quit (a menu button) must end the desktop loop, not only set a flag nobody reads.
TEST_F(DeviceTest, QuitEndsTheRunningGame) {
    Engine engine;
    EXPECT_FALSE(engine.quitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
    // No frame runs between Quit and this check, so the engine has to see the request without an
    // update.
    EXPECT_TRUE(engine.quitRequested());
}
