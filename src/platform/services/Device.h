#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Platform { Desktop, Android };

struct Resolution {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const Resolution&) const = default;
};

// Facts about the device and the application window. The screen setters only store the value and tell the
// listener, which the presentation layer connects to the real window.
class Device {
public:
    enum class ScreenSetting { Resolution, FullScreen, FrameRate, VSync, SleepTimeout };
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;

    // The desktop player, or the phone form (--platform android) so the phone's paths run here.
    static Platform platform();
    static void SetPlatform(Platform p);
    static bool IsAndroid() { return platform() == Platform::Android; }
    static bool IsDesktop() { return platform() == Platform::Desktop; }
    static const char* PlatformName();  // "desktop", "android"
    static std::optional<Platform> ParsePlatform(std::string_view name);

    // The system language by its English name ("Russian", "ChineseSimplified", "Unknown"), from the
    // environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    static std::string SystemLanguage();
    static std::string LanguageOfLocale(std::string_view locale);  // "pt_BR.UTF-8" -> "Portuguese"
    static void SetSystemLanguage(const std::string& name);        // tests; "" reads the environment again

    static int SystemMemoryMB();
    static void SetSystemMemoryMB(int mb);  // tests; 0 asks the machine again

    static Resolution DisplaySize();  // the monitor
    static void SetDisplaySize(Resolution size);
    static Resolution ScreenSize();                // the game's window
    static void SetScreenSize(Resolution size);    // the window reports a resize; the listener is not told
    static std::vector<Resolution> Resolutions();  // full-screen sizes the display offers, smallest first
    static void SetResolutions(std::vector<Resolution> list);
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    static int TargetFrameRate();  // -1: the platform's default
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    static void SetVSyncCount(int count);
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
    static void SetScreenListener(std::function<void(ScreenSetting)> listener);

    static void Quit();
    static bool QuitRequested();

    // Only http and https addresses; the desktop logs the address instead of starting a browser.
    static bool OpenURL(const std::string& url);

    // Granted on the desktop; the phone form asks, and the local form's player says yes.
    static bool HasStoragePermission(const std::string& permission);
    static void RequestStoragePermission(const std::string& permission);
    static void SetStoragePermission(const std::string& permission, bool granted);  // tests

    static nlohmann::json Dump();
    static void Reset();  // every fact back to the machine's (tests)
};
