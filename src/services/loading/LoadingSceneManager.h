#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Routine.h"

class AsyncOperation;

// The one road of every scene change: "LoadingScene" alone, the probe and the cloud copy, the fixed waits,
// then the requested scene. Lives on a temporary "LoadingManager" object that survives until the load ends.
class LoadingSceneManager : public Behaviour {
public:
    // Puts a packed level state back once its level has loaded; the level's packer installs it.
    static inline void (*loadSavedGame)(int levelLoaded) = nullptr;
    static inline bool loadingInProgress = false;
    static inline float loadProgress = 0;
    static inline int lastLoadedScene = 0;

    std::string loadingSceneID = "LoadingScene";
    std::shared_ptr<AsyncOperation> operation;
    float lastProgress = 0;
    int levelID = 0;

    static void LoadScene(int levelID);              // at once; not guarded against a second loader
    static void LoadScene(int levelID, float time);  // after `time` seconds; refuses others meanwhile

    void StartLoading(int id);
    void StartLoading(int id, float time);
    void Load();
    bool Done() const;

    static constexpr float kFirstWait = 0.5f;
    static constexpr float kCountdown = 6.0f;
    static constexpr float kLastWait = 3.0f;
    static constexpr int kLowMemoryMB = 2700;  // below it the phone runs at 30 frames a second

    void OnDestroy() override;

    static void Reflect(Fields<LoadingSceneManager>& f);

private:
    bool holdsLoad_ = false;  // this loader set loadingInProgress and must clear it, however it ends
    static LoadingSceneManager* Create(int id);
    Routine LoadAsync();
    Routine DelayedLoad(float time);
    void Fail(const std::string& why);
};
