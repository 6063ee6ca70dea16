// The desktop game and its scripted headless runs.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#define SDL_MAIN_HANDLED  // main() stays ours
#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/DataFormat.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/render/Fonts.h"
#include "platform/runtime/AppHooks.h"
#include "platform/runtime/ComponentList.h"
#include "platform/runtime/Dump.h"
#include "platform/services/Device.h"
#include "platform/storage/SaveFiles.h"

namespace {
// Printed as it stands by --help. The option names repeat those compared in Parse and the exit
// statuses those given by BadOption and main, so a change on one side needs the same change here.
const char* kUsage = R"(usage: platformer [options]
  --headless            run without a window or sound device, on a fixed 1/60 s frame time
  --scene N|NAME        start in scene number N of data/scenes/index.json, or the scene file NAME (default 0)
  --frames N            stop after N frames
  --seed N              seed of the random source (default 0 headless, the clock otherwise)
  --input FILE          scripted input: "<frame> <key> down|up", "<frame> axis <name> <value>" and
                        "<frame> mouse <x> <y>" lines; a windowed run with it also steps 1/60 s a frame
  --save-dir DIR        where saves, settings and logs live
  --content DIR         another content folder than data/
  --dump FILE           write the final state as JSON
  --screenshot FILE     write the last frame as a PNG (needs a window; works under Xvfb)
  --platform desktop|android   run the desktop or the phone form
  --list-components     print every component type the data may name, grouped by source folder
  --format-data PATH... rewrite the .json data files (folders searched through) in their one written form
  --check-data PATH...  list the data files not in that form; exit status 1 if any
  --verbose             show every log line on stderr, not only warnings and errors (log.txt has them all)
  --help                this text
exit status: 0 clean, 1 failed (also: a save could not be written), 2 bad option, 3 bad content file,
  4 the save folder is in use by another game
)";

// What the command line asked for. An empty string means the option was not given; frames and seed
// are optional instead, because 0 is a valid value for both. The scene stays text, as it may be a
// number or a name.
struct Options {
    bool headless = false;
    bool verbose = false;
    std::string scene = "0";
    std::optional<long> frames;
    std::optional<unsigned long long> seed;
    std::string input, saveDir, content, dump, screenshot, platform = "desktop";
};

// Leaves through std::exit, which does not destroy main's local objects. Its calls all come before
// the Engine is built, so no running game is cut off.
[[noreturn]] void BadOption(const std::string& message) {
    std::fprintf(stderr, "platformer: %s\n(see platformer --help)\n", message.c_str());
    std::exit(2);
}

// strtol stops at the first character that is no digit, so end must have reached the closing zero:
// "60" gives 60, while "60x", "-3" and an empty value end in BadOption.
long ParseCount(const std::string& option, const char* value) {
    char* end = nullptr;
    long n = std::strtol(value, &end, 10);
    if (!*value || *end || n < 0) BadOption(option + " expects a whole number >= 0, got \"" + value + "\"");
    return n;
}

// Reads the arguments from left to right, so an option given twice keeps its last value. The
// options that only print or work on data files exit at once, and what follows them is not read as
// options.
Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves the loop's i past it. For "--frames 60 --verbose" it
        // returns "60", and the loop goes on at --verbose. The argument is taken whatever it looks
        // like, even with leading dashes.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) BadOption(a + " needs a value");
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--list-components") {
            ComponentList::Print(std::cout);
            // The flush brings out a failed write, such as on a full disk, so that a script
            // reading the list gets status 1 instead of a short list with status 0.
            std::exit(std::cout.flush() ? 0 : 1);
        } else if (a == "--format-data" || a == "--check-data") {
            if (i + 1 >= argc) BadOption(a + " needs at least one file or folder");
            // All remaining arguments are paths, so this option has to come last: in "--check-data
            // a b" the range holds a and b. The result of Run becomes the exit status.
            std::exit(
                DataFormat::Run({argv + i + 1, argv + argc}, a == "--check-data", std::cout, std::cerr));
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--scene") {
            o.scene = value();
        } else if (a == "--frames") {
            o.frames = ParseCount(a, value());
        } else if (a == "--seed") {
            o.seed = (unsigned long long)ParseCount(a, value());
        } else if (a == "--input") {
            o.input = value();
        } else if (a == "--save-dir") {
            o.saveDir = value();
        } else if (a == "--content") {
            o.content = value();
        } else if (a == "--dump") {
            o.dump = value();
        } else if (a == "--screenshot") {
            o.screenshot = value();
        } else if (a == "--platform") {
            o.platform = value();
            // main dereferences the result of Device::ParsePlatform without a test, so a name let
            // through here must be one that function knows.
            if (o.platform != "desktop" && o.platform != "android")
                BadOption("--platform is desktop or android, got \"" + o.platform + "\"");
        } else {
            BadOption("unknown option \"" + a + "\"");
        }
    }
    return o;
}

const char* kNoDisplay =
    "no display to open a window on: the game needs one (DISPLAY or WAYLAND_DISPLAY); without a display run "
    "it with --headless, or under xvfb-run for a real window (screenshots)";

// With no display SDL quietly falls back to its offscreen driver: the game would run unseen. Only a driver
// asked for by name (SDL_VIDEODRIVER=dummy in tests) may be one without a screen.
bool OnADisplay() {
    // SDL has a current driver only once its video part is started, so this answers false when
    // asked earlier.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    // With SDL_VIDEODRIVER=dummy and the dummy driver running, the names match and the run goes
    // on; with the variable unset, an offscreen driver was SDL's own choice and counts as no
    // display.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

// Holds 0 until a signal comes, then its number. The main loop polls it once a frame; volatile
// sig_atomic_t is the type a signal handler may write to.
volatile std::sig_atomic_t quitSignal = 0;

// Only stores the number: logging or saving is not allowed inside a signal handler, so the main
// loop does the rest.
void OnQuitSignal(int signal) { quitSignal = signal; }

// A terminal's Ctrl+C, a closed terminal and the desktop's "please quit" end the game through its own quit
// path, so what is pending is saved; a second signal while quitting takes the default, hard way.
void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    // The default action returns as the handler is entered, for that signal alone: a second SIGINT
    // kills the process, while a first SIGTERM after it is still caught.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

// The working directory's data folder wins if it holds the scene index. Otherwise the source
// tree's folder is returned unchecked; main tests that it exists.
std::filesystem::path DefaultContent() {
    // Next to the executable's source tree when run from a build, else ./data.
    std::filesystem::path built = std::filesystem::path(PLATFORMER_SOURCE_DIR) / "data";
    // With an error code, a path that cannot be read counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists("data/scenes/index.json", ec)) return "data";
    return built;
}
}  // namespace

// The order of the setup matters: the folders are set before anything reads them, the save folder
// is locked before anything is written there, and bad options or scripts are refused before an
// engine exists.
int main(int argc, char** argv) {
    Options o = Parse(argc, argv);
    Log::SetVerbose(o.verbose);
    Paths::SetContentDir(o.content.empty() ? DefaultContent() : std::filesystem::path(o.content));
    std::error_code ec;
    if (!std::filesystem::is_directory(Paths::ContentDir(), ec))
        BadOption("content folder \"" + Paths::ContentDir().string() + "\" does not exist");
    Paths::SetSaveDir(o.saveDir.empty() ? Paths::DefaultSaveDir() : std::filesystem::path(o.saveDir));
    // Two games on one save folder would write over each other's stores: the second one stays out.
    if (auto taken = SaveFiles::LockFolder(Paths::SaveDir())) {
        std::fprintf(stderr, "platformer: %s\n", taken->c_str());
        return 4;
    }
    // Opened only once the lock is held, so a second game started on the same folder does not
    // touch the first one's log.
    Log::SetFile((Paths::SaveDir() / "log.txt").string());
    CatchQuitSignals();
    Device::SetPlatform(*Device::ParsePlatform(o.platform));

    // Read before the engine is made, so a script that cannot be read ends as a bad option with
    // status 2.
    std::vector<InputScript::Event> script;
    if (!o.input.empty()) {
        try {
            script = InputScript::ParseFile(o.input);
        } catch (const std::exception& e) {
            BadOption(e.what());
        }
    }

    EngineOptions engineOptions;
    engineOptions.headless = o.headless;
    // A scripted run, windowed or not, steps a fixed frame time from seed 0, so a script always gives
    // the same frames (and the same screenshot).
    const bool fixedFrames = o.headless || !o.input.empty();
    // A seed from the command line wins in every mode, and since it is optional, "--seed 0" in an
    // ordinary windowed game means 0 and not the clock.
    engineOptions.seed =
        o.seed
            ? *o.seed
            : (fixedFrames ? 0
                           : (unsigned long long)std::chrono::steady_clock::now().time_since_epoch().count());
    // Collects failures that do not stop the run; the early returns carry their own codes.
    int status = 0;
    {
        // The enclosing block destroys the engine before the fonts are closed and before
        // AnyWriteFailed is asked, so saves that fail during shutdown still count in the exit
        // status.
        Engine engine(engineOptions);
        // The start hooks run before the first scene is loaded.
        for (auto& start : AppHooks::onStart) start(engine);
        if (!script.empty()) engine.System<InputScript>().Add(std::move(script));
        if (!o.headless) {
            // The order of the tests matters: the presentation has to be started before OnADisplay
            // can ask SDL for its driver. A hook that is not set is treated like a missing
            // display.
            if (!AppHooks::startPresentation || !AppHooks::startPresentation(engine) || !OnADisplay()) {
                Log::Error(kNoDisplay);
                return 1;
            }
        }
        // A DataError from the layers or from the first scene ends the run with status 3.
        try {
            Layers::Load();
            SceneManager::LoadNow(o.scene);
        } catch (const DataError& e) {
            Log::Error(e.what());
            return 3;
        }

        using Clock = std::chrono::steady_clock;
        // Taken after the scene is loaded, so the loading time is not part of the first frame's
        // dt.
        auto last = Clock::now();
        FramePacer pacer;
        // Without --frames only a quit request or a signal ends the loop. "--frames 0" runs no
        // frame and goes straight on to the outputs below.
        for (long frame = 0; !o.frames || frame < *o.frames; ++frame) {
            if (o.headless) {
                // Runs as fast as it can: no clock is read and nothing is slept.
                engine.Frame();
            } else {
                auto now = Clock::now();
                // Measured from the start of one frame to the start of the next, so it includes
                // the sleep at the end of the loop.
                double dt = std::chrono::duration<double>(now - last).count();
                last = now;
                // A scripted window still waits below like any other; only the time step handed to
                // the game is fixed.
                if (fixedFrames)
                    engine.Frame();
                else
                    engine.Frame(dt);
                // A display that waits for its refresh paces the loop; otherwise the target does, and the
                // rest of the frame is slept instead of spun.
                if (!(AppHooks::displayPaces && AppHooks::displayPaces()))
                    std::this_thread::sleep_for(pacer.Wait(Clock::now(), Device::TargetFrameRate()));
            }
            // Both quit tests come after the frame, so the current one is finished. They only
            // leave the loop, so the screenshot, the dump and the shutdown still follow.
            if (engine.quitRequested()) break;
            if (quitSignal) {
                Log::Info("Quit on signal " + std::to_string(int(quitSignal)));
                break;
            }
        }

        // The screenshot and the dump come before Shutdown, while the final state still stands. If
        // one fails, the status becomes 1 but the rest is still done.
        if (!o.screenshot.empty() && !(AppHooks::screenshot && AppHooks::screenshot(o.screenshot))) {
            Log::Error("no frame to write to " + o.screenshot + " (a screenshot needs a window)");
            status = 1;
        }
        if (!o.dump.empty()) {
            std::ofstream out(o.dump);
            out << Dump::Write().dump(2) << "\n";
            // A file that did not open also leaves the stream failed, so this one test covers
            // opening and writing.
            if (!out) {
                Log::Error("cannot write the dump to " + o.dump);
                status = 1;
            }
        }
        engine.Shutdown();
    }
    Fonts::Get().Close();
    // The player was told on screen; a script or a launcher learns it from the status.
    if (status == 0 && SaveFiles::AnyWriteFailed()) status = 1;
    return status;
}
