/*
 * Holds the device and window facts in one process-wide state and answers queries from it. Where a
 * value can be overridden, the override wins; otherwise the environment or SDL is asked, with
 * fixed fallbacks for when no display is available. Setters that concern the real window store
 * first and then notify a single listener, which can read the new value back through the getters.
 * The state is also published as the "device" section of the dump. Nothing here takes a lock, so
 * calls from several threads need their own ordering.
 */
#include "platform/services/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <utility>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/DumpSections.h"

namespace {
// An empty optional, an empty language and a memory size of 0 all mean "not overridden". The
// initial values here are also what Reset returns to.
struct State {
    Platform platform = Platform::Desktop;
    std::string languageOverride;
    int memoryOverride = 0;
    std::optional<Resolution> display;
    Resolution screen{1280, 720};
    std::optional<std::vector<Resolution>> resolutions;
    bool fullScreen = false;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = Device::SystemSleepSetting;
    bool quitRequested = false;
    std::set<std::string> permissions;
    std::function<void(Device::ScreenSetting)> listener;
};

State& S() {
    // Created on first use, so it is ready even for code that runs during static initialisation.
    static State state;
    return state;
}

void Tell(Device::ScreenSetting setting) {
    if (S().listener) S().listener(setting);
}

// SDL's display queries need the video subsystem, so callers check this before using them.
bool VideoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

std::vector<Resolution> SmallestFirst(std::vector<Resolution> list) {
    std::sort(list.begin(), list.end(), [](Resolution a, Resolution b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    // unique removes only neighbouring duplicates, so the sort has to come first. Duplicates are
    // normal: SDL lists the same size once for each refresh rate.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

// Registers the section during static initialisation; the comma expression only gives the variable
// a value to hold.
const bool registered = (DumpSections::Add("device", [] { return Device::Dump(); }), true);
}  // namespace

Platform Device::platform() { return S().platform; }

void Device::SetPlatform(Platform p) { S().platform = p; }

const char* Device::PlatformName() { return S().platform == Platform::Android ? "android" : "desktop"; }

// The match is exact and case-sensitive, and an unknown name gives an empty result, which leaves
// the reaction to the caller.
std::optional<Platform> Device::ParsePlatform(std::string_view name) {
    if (name == "desktop") return Platform::Desktop;
    if (name == "android") return Platform::Android;
    return std::nullopt;
}

// Splits the locale at its first separator into a language code and the rest. "zh-Hant_TW" becomes
// "zh" and "hant_tw", and the prefix "hant" selects ChineseTraditional. For languages other than
// Chinese the rest is ignored.
std::string Device::LanguageOfLocale(std::string_view locale) {
    std::string lower;
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char c : locale) lower += char(std::tolower(static_cast<unsigned char>(c)));
    size_t end = lower.find_first_of("_-.@");
    std::string code = lower.substr(0, end);
    std::string rest = end == std::string::npos ? "" : lower.substr(end + 1);
    if (code == "zh") {
        for (const char* simplified : {"cn", "sg", "hans"})
            if (rest.rfind(simplified, 0) == 0) return "ChineseSimplified";
        for (const char* traditional : {"tw", "hk", "mo", "hant"})
            if (rest.rfind(traditional, 0) == 0) return "ChineseTraditional";
        // A bare "zh", or one with a region or script not listed above, stays unspecific.
        return "Chinese";
    }
    // Several codes may share a name: the older "iw" and "in" sit beside "he" and "id", and three
    // codes lead to Norwegian.
    static const std::pair<const char*, const char*> names[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
        {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
        {"id", "Indonesian"},    {"in", "Indonesian"},    {"hi", "Hindi"},         {"it", "Italian"},
        {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
        {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},
        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
        {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    for (const auto& [iso, name] : names)
        if (code == iso) return name;
    return "Unknown";
}

std::string Device::SystemLanguage() {
    if (!S().languageOverride.empty()) return S().languageOverride;
    // The order the C library itself uses for messages; LANGUAGE may list several, the first counts.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // A variable set to nothing counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        std::string_view first(value);
        first = first.substr(0, first.find(':'));
        // "C", "C.UTF-8" and "POSIX" name no language, so they do not stop the search.
        if (first.empty() || first == "C" || first.rfind("C.", 0) == 0 || first == "POSIX") continue;
        // The first usable variable decides, even if its language turns out to be "Unknown"; later
        // variables are not consulted then.
        return LanguageOfLocale(first);
    }
    return "Unknown";
}

void Device::SetSystemLanguage(const std::string& name) { S().languageOverride = name; }

int Device::SystemMemoryMB() { return S().memoryOverride > 0 ? S().memoryOverride : SDL_GetSystemRAM(); }

void Device::SetSystemMemoryMB(int mb) { S().memoryOverride = mb; }

Resolution Device::DisplaySize() {
    if (S().display) return *S().display;
    SDL_DisplayMode mode;
    // Display 0 is the one asked; if there is no video or the query fails, the fixed size below is
    // used.
    if (VideoUp() && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
    return {1920, 1080};
}

void Device::SetDisplaySize(Resolution size) { S().display = size; }

Resolution Device::ScreenSize() { return S().screen; }

void Device::SetScreenSize(Resolution size) { S().screen = size; }

std::vector<Resolution> Device::Resolutions() {
    if (S().resolutions) return *S().resolutions;
    std::vector<Resolution> list;
    if (VideoUp()) {
        for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(0, i, &mode) == 0) list.push_back({mode.w, mode.h});
        }
    }
    if (list.empty()) {
        // Without a display (headless, tests) the common sizes up to the display's.
        Resolution display = DisplaySize();
        // A 1600x900 display keeps the first three sizes. A display smaller than 1280x720 in
        // either direction keeps none and is then offered only its own size.
        for (Resolution r :
             {Resolution{1280, 720}, Resolution{1366, 768}, Resolution{1600, 900}, Resolution{1920, 1080}})
            if (r.width <= display.width && r.height <= display.height) list.push_back(r);
        if (list.empty()) list.push_back(display);
    }
    return SmallestFirst(std::move(list));
}

void Device::SetResolutions(std::vector<Resolution> list) {
    // Sorted and stripped of duplicates here, because Resolutions returns an override as it is
    // stored. An empty list is an override too and does not bring back the SDL query.
    S().resolutions = SmallestFirst(std::move(list));
}

void Device::SetResolution(int width, int height, bool fullScreen) {
    // Size and mode are both stored before the single notification, so the listener never sees a
    // new size with the old mode.
    S().screen = {width, height};
    S().fullScreen = fullScreen;
    Tell(ScreenSetting::Resolution);
}

bool Device::FullScreen() { return S().fullScreen; }

void Device::SetFullScreen(bool fullScreen) {
    S().fullScreen = fullScreen;
    Tell(ScreenSetting::FullScreen);
}

int Device::TargetFrameRate() { return S().targetFrameRate; }

void Device::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
    Tell(ScreenSetting::FrameRate);
}

int Device::VSyncCount() { return S().vSyncCount; }

void Device::SetVSyncCount(int count) {
    // Out-of-range counts are pulled in, 7 to 4 and -1 to 0, and the listener reads the clamped
    // value.
    S().vSyncCount = std::clamp(count, 0, 4);
    Tell(ScreenSetting::VSync);
}

int Device::SleepTimeout() { return S().sleepTimeout; }

void Device::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
    Tell(ScreenSetting::SleepTimeout);
}

void Device::SetScreenListener(std::function<void(ScreenSetting)> listener) {
    S().listener = std::move(listener);
}

void Device::Quit() {
    // Repeated calls log once, but each one passes the request on to the current engine.
    if (!S().quitRequested) Log::Info("Quit requested");
    S().quitRequested = true;
    // The desktop loop ends at the end of this frame, after quit handlers and saves have run.
    if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

bool Device::QuitRequested() { return S().quitRequested; }

bool Device::OpenURL(const std::string& url) {
    if (!WebRequest::IsAllowedUrl(url)) {
        Log::Warning("Refused to open an address that is not http or https");
        return false;
    }
    // Query strings can carry tokens; the log keeps the address without them.
    Log::Info("Open URL: " + url.substr(0, url.find_first_of("?#")));
    return true;
}

bool Device::HasStoragePermission(const std::string& permission) {
    // The desktop never looks at the granted set, so revoking a permission shows only on the
    // Android form.
    return S().platform == Platform::Desktop || S().permissions.count(permission) > 0;
}

void Device::RequestStoragePermission(const std::string& permission) {
    Log::Info("Storage permission requested: " + permission);
    // Granted at once, so a HasStoragePermission call right after this one already succeeds.
    S().permissions.insert(permission);
}

void Device::SetStoragePermission(const std::string& permission, bool granted) {
    if (granted)
        S().permissions.insert(permission);
    else
        S().permissions.erase(permission);
}

nlohmann::json Device::Dump() {
    // Goes through the getters rather than the raw state, so overrides and values asked from the
    // machine appear as the game sees them.
    Resolution screen = ScreenSize();
    return {{"platform", PlatformName()},         {"systemLanguage", SystemLanguage()},
            {"systemMemoryMB", SystemMemoryMB()}, {"screen", {screen.width, screen.height}},
            {"fullScreen", FullScreen()},         {"targetFrameRate", TargetFrameRate()},
            {"vSyncCount", VSyncCount()},         {"sleepTimeout", SleepTimeout()},
            {"quitRequested", QuitRequested()}};
}

// This also drops the screen listener, the granted permissions and a pending quit flag; a listener
// that is still needed must be set again.
void Device::Reset() { S() = State{}; }
