#include "services/loading/LoadingSceneManager.h"

#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/runtime/DumpSections.h"
#include "platform/services/Device.h"
#include "services/loading/LoadingSceneBar.h"
#include "services/online/GAInstance.h"
#include "services/online/GooglePlayManager.h"

REGISTER_COMPONENT(LoadingSceneManager);

void LoadingSceneManager::Reflect(Fields<LoadingSceneManager>& f) {
    f("loadingSceneID", &LoadingSceneManager::loadingSceneID);
    f("levelID", &LoadingSceneManager::levelID);
    f.Method("Load", &LoadingSceneManager::Load);
}

namespace {
bool Approximately(float a, float b) {
    float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

// A number the build does not hold is refused while the running scene is still there: losing the session
// to a fatal quit for a bad button would be worse than the button doing nothing.
bool InBuild(int id) { return !SceneManager::NameOfBuildIndex(id).empty(); }

void Refuse(int id) {
    std::string text = "[LOADING] No scene number " + std::to_string(id) + " in the build; request refused";
    Log::Warning(text);
    GAInstance::Error(text, false);
}
}  // namespace

LoadingSceneManager* LoadingSceneManager::Create(int id) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    lastLoadedScene = id;
    GameObject* go = engine->CreateObject("LoadingManager");
    return go->AddComponent<LoadingSceneManager>();
}

void LoadingSceneManager::LoadScene(int id) {
    if (loadingInProgress) return;
    if (!InBuild(id)) return Refuse(id);
    if (LoadingSceneManager* loader = Create(id)) loader->StartLoading(id);
}

void LoadingSceneManager::LoadScene(int id, float time) {
    if (loadingInProgress) return;
    if (!InBuild(id)) return Refuse(id);
    if (LoadingSceneManager* loader = Create(id)) loader->StartLoading(id, time);
}

void LoadingSceneManager::StartLoading(int id) {
    levelID = id;
    DontDestroyOnLoad(gameObject());
    Load();
}

void LoadingSceneManager::StartLoading(int id, float time) {
    Log::Info("*** START LOADING ***");
    levelID = id;
    loadingInProgress = holdsLoad_ = true;
    DontDestroyOnLoad(gameObject());
    // Real time, so a time scale of 0 left behind by a menu cannot hold the load for ever.
    StartCoroutine(DelayedLoad(time));
}

Routine LoadingSceneManager::DelayedLoad(float time) {
    co_await WaitForSecondsRealtime(time);
    Load();
}

// A loader removed before its load ended (the game shutting down, a clean-up of every object) must not
// leave every later timed load refused.
void LoadingSceneManager::OnDestroy() {
    if (holdsLoad_) loadingInProgress = holdsLoad_ = false;
}

void LoadingSceneManager::Fail(const std::string& why) {
    Log::Error("[LOADING] " + why);
    GAInstance::Error("[FATAL ERROR] LEVEL LOADING - BUILD LEVEL ID #" + std::to_string(levelID), true);
    loadingInProgress = holdsLoad_ = false;
    Device::Quit();
}

void LoadingSceneManager::Load() {
    try {
        operation = SceneManager::LoadSceneAsync(loadingSceneID, LoadSceneMode::Single);
        StartCoroutine(LoadAsync());
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

bool LoadingSceneManager::Done() const { return operation && operation->isDone; }

Routine LoadingSceneManager::LoadAsync() {
    GAInstance::SendEvent("Globals", "Debug", "AskForLevelLoading", 1);
    if (GooglePlayManager* online = GooglePlayManager::manager.get()) {
        online->CheckInternet();
        while (GooglePlayManager::manager && GooglePlayManager::manager->reConnectionGoogle)
            co_await WaitForEndOfFrame();
    }
    // The loading scene must be in place before the waits count: a broken one ends the run as any load does.
    while (operation && !operation->isDone) co_await NextFrame();
    if (operation && !operation->error.empty()) {
        Fail(operation->error);
        co_return;
    }
    // The loading scene's analytics is the live one now, and the level's own gives way to it on arrival:
    // it stays on past the loading scene, or the level would report nothing.
    if (GAInstance* ga = GAInstance::instance.get()) DontDestroyOnLoad(ga->transform()->root()->gameObject());

    co_await WaitForSecondsRealtime(kFirstWait);
    GooglePlayManager::SaveGame();
    lastProgress = loadProgress = 0;
    if (LoadingSceneBar::loadBar) LoadingSceneBar::loadBar->SetFill(0.1f);
    float countdown = kCountdown;
    while (countdown > 0) {
        countdown -= Time::unscaledDeltaTime();
        co_await WaitForEndOfFrame();
    }
    co_await WaitForSecondsRealtime(kLastWait);

    operation = SceneManager::LoadSceneAsync(levelID, LoadSceneMode::Additive);
    co_await NextFrame();
    while (!operation->isDone) {
        co_await WaitForEndOfFrame();
        if (!Approximately(operation->progress, lastProgress)) {
            lastProgress = loadProgress = operation->progress;
            if (LoadingSceneBar::loadBar) LoadingSceneBar::loadBar->SetFill(loadProgress + 0.1f);
        }
    }
    if (!operation->error.empty()) {
        Fail(operation->error);
        co_return;
    }

    operation = SceneManager::UnloadSceneAsync(loadingSceneID);
    while (!operation->isDone) co_await NextFrame();

    Device::SetTargetFrameRate(Device::SystemMemoryMB() < kLowMemoryMB ? 30 : 60);
    loadingInProgress = holdsLoad_ = false;
    Log::Info("[LOADING] Start Ready Destroy");
    co_await WaitForEndOfFrame();

    {
        // The phone's memory clean-up: a burst of short-lived blocks let go at once, so the allocator
        // returns the loading scene's pages before play starts.
        std::vector<std::unique_ptr<std::array<char, 1024>>> blocks(1024);
        for (auto& b : blocks) b = std::make_unique<std::array<char, 1024>>();
    }
    co_await WaitForEndOfFrame();

    if (loadSavedGame) loadSavedGame(lastLoadedScene);
    co_await WaitForEndOfFrame();

    GAInstance::SendEvent("Globals", "Debug", "LevelLoaded", 1);
    co_await WaitForEndOfFrame();
    Destroy(gameObject());
}

namespace {
const bool dumped = (DumpSections::Add("loading",
                                       [] {
                                           return nlohmann::json{
                                               {"lastLoadedScene", LoadingSceneManager::lastLoadedScene},
                                               {"loadingInProgress", LoadingSceneManager::loadingInProgress},
                                               {"loadProgress", LoadingSceneManager::loadProgress},
                                               {"targetFrameRate", Device::TargetFrameRate()}};
                                       }),
                     true);
}  // namespace
