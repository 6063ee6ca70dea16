// The game in its window as a player runs it: the menu, the level map and every shipped level for 600
// frames each, every scene in a process of its own so its resident memory is its own; then the paced loop
// and the time to the first frame. CPU time, not wall time: the machine is shared, and the paced loop
// sleeps. Needs a display (xvfb-run -a -s "-screen 0 1280x720x24" bench_window); without one it says so.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchLevels.h"
#include "TestGame.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneManager.h"
#include "platform/runtime/AppHooks.h"
#include "platform/services/Device.h"

namespace {
constexpr int kFrames = 600, kWarmFrames = 60;
constexpr double kCpuGoalMs = 3, kRssGoalMB = 80, kFirstFrameGoalMs = 120, kPacedSlack = 1.05;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The desktop game's start, in a window of the default size, on a fresh save folder.
class WindowGame {
public:
    WindowGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "platformer-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) saveDir_ = pattern;
        Paths::SetContentDir(TestGame::RepoPath("data"));
        Paths::SetSaveDir(saveDir_);
        SceneManager::ReloadIndex();
        Log::SetQuiet(true);
        EngineOptions options;
        options.headless = false;
        engine_ = std::make_unique<Engine>(options);
        for (auto& start : AppHooks::onStart) start(*engine_);
        open_ = AppHooks::startPresentation && AppHooks::startPresentation(*engine_);
        Layers::Load();
    }
    ~WindowGame() {
        engine_->Shutdown();
        engine_.reset();
        std::error_code ec;
        if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_, ec);
    }
    bool open() const { return open_; }
    Engine& engine() { return *engine_; }

private:
    std::filesystem::path saveDir_;
    std::unique_ptr<Engine> engine_;
    bool open_ = false;
};

struct SceneCost {
    double cpuMs = 0, rssMB = 0;
};

bool PlayScene(const std::string& scene, SceneCost& cost) {
    WindowGame game;
    if (!game.open()) return false;
    SceneManager::LoadNow(scene);
    for (int i = 0; i < kWarmFrames; ++i) game.engine().Frame();
    std::vector<double> frames;
    frames.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        double t0 = CpuMs();
        game.engine().Frame();
        frames.push_back(CpuMs() - t0);
    }
    cost.cpuMs = Median(frames);
    cost.rssMB = ResidentMB();
    return true;
}

struct Paced {
    double fps = 0, target = 0;
};

// The desktop loop's own pacing, with no vsync to lean on: frames a second against the target.
bool PacedRun(Paced& out) {
    WindowGame game;
    if (!game.open()) return false;
    Device::SetVSyncCount(0);
    SceneManager::LoadNow("meadow");
    for (int i = 0; i < kWarmFrames; ++i) game.engine().Frame();
    FramePacer pacer;
    const int frames = 180;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        game.engine().Frame();
        std::this_thread::sleep_for(pacer.Wait(std::chrono::steady_clock::now(), Device::TargetFrameRate()));
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.fps = frames / seconds;
    int fps = Device::TargetFrameRate();
    out.target = fps > 0 ? fps : 60;
    return true;
}

struct FirstFrame {
    double ms = 0;
};

// From the game's start to its first frame of the menu on screen.
bool TimeFirstFrame(FirstFrame& out) {
    auto start = std::chrono::steady_clock::now();
    WindowGame game;
    if (!game.open()) return false;
    SceneManager::LoadNow("0");
    game.engine().Frame();
    out.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return true;
}

// A desktop's display always has other clients. Xvfb with none left resets itself, and the next window
// to open waits for that reset (tens of milliseconds): a client of our own, open across the timed starts,
// keeps the display as a player's is.
class DisplayKeeper {
public:
    DisplayKeeper() {
        int up[2], down[2];
        if (pipe(up) != 0) return;
        if (pipe(down) != 0) {
            close(up[0]), close(up[1]);
            return;
        }
        std::fflush(stdout);
        pid_ = fork();
        if (pid_ == 0) {
            close(up[0]), close(down[1]);
            char c = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? 1 : 0;
            if (write(up[1], &c, 1) == 1 && c)
                while (read(down[0], &c, 1) > 0) {
                }
            _exit(0);
        }
        close(up[1]), close(down[0]);
        if (pid_ < 0) {
            close(up[0]), close(down[1]);
            return;
        }
        release_ = down[1];
        char ready = 0;
        if (read(up[0], &ready, 1) != 1) ready = 0;  // went on without it: the figure is only slower
        close(up[0]);
    }
    ~DisplayKeeper() {
        if (release_ >= 0) close(release_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    DisplayKeeper(const DisplayKeeper&) = delete;
    DisplayKeeper& operator=(const DisplayKeeper&) = delete;

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

bool OnADisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
}  // namespace

int main() {
    if (!OnADisplay()) {
        std::printf("window bench skipped: no display (run it under xvfb-run)\n");
        return 0;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::pair<std::string, std::string>> scenes = {{"menu", "Glavnoemenu"},
                                                               {"level_map", "level_map"}};
    for (const std::string& level : AuthoredLevels()) scenes.push_back({level, level});
    bool within = true;
    // BENCH_FIRST_FRAME_ONLY=1 times only the start: a run of seconds, not minutes.
    const char* firstOnly = std::getenv("BENCH_FIRST_FRAME_ONLY");
    if (firstOnly && *firstOnly && *firstOnly != '0') scenes.clear();
    DisplayKeeper keeper;
    for (const auto& [label, scene] : scenes) {
        SceneCost cost;
        const std::string& play = scene;  // clang before 16 cannot capture a structured binding
        if (!Apart<SceneCost>([&](SceneCost& c) { return PlayScene(play, c); }, cost)) {
            std::printf("window %s: could not be measured\n", label.c_str());
            within = false;
            continue;
        }
        bool cpuOk = cost.cpuMs <= kCpuGoalMs, rssOk = cost.rssMB <= kRssGoalMB;
        within = within && cpuOk && rssOk;
        std::printf("window frame cpu ms %s: %.2f%s\n", label.c_str(), cost.cpuMs,
                    cpuOk ? "" : "  (over the goal)");
        std::printf("window rss MB %s: %.0f%s\n", label.c_str(), cost.rssMB,
                    rssOk ? "" : "  (over the goal)");
        std::fflush(stdout);
    }
    Paced paced;
    if (!scenes.empty() && Apart<Paced>(PacedRun, paced)) {
        bool ok = paced.fps <= paced.target * kPacedSlack;
        within = within && ok;
        std::printf("window frames per second (paced): %.1f (target %.0f)%s\n", paced.fps, paced.target,
                    ok ? "" : "  (over the goal)");
    }
    std::vector<double> firsts;
    for (int i = 0; i < 3; ++i) {
        FirstFrame f;
        if (Apart<FirstFrame>(TimeFirstFrame, f)) firsts.push_back(f.ms);
    }
    if (!firsts.empty()) {
        double ms = Median(firsts);
        within = within && ms <= kFirstFrameGoalMs;
        std::printf("first frame ms (window): %.0f%s\n", ms,
                    ms <= kFirstFrameGoalMs ? "" : "  (over the goal)");
    }
    return within ? 0 : 1;
}
