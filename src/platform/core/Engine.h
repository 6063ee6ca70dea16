/*
 * Gives the frame, its backends and the scene objects one owner, and holds the template code that
 * callers must see. System builds a backend the first time its type is asked for, stores it by
 * type and appends it to a separate order list. The object look-ups walk the loaded scenes and
 * pass over dead, destroy-queued and, unless told otherwise, inactive objects. The free look-ups
 * below the class use Engine::Current() and give null or an empty list when there is no engine.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

class RoutineScheduler;
class InvokeScheduler;

struct EngineOptions {
    bool headless = true;
    double headlessDelta = 1.0 / 60.0;  // the fixed frame time of reproducible runs
    std::uint64_t seed = 0;
};

// Owns the scenes, the clock and the backends, and runs the frame in the order gameplay relies on:
// input; fixed steps (FixedUpdate, physics, contacts, fixed-step routines); Start and Update; delayed calls
// and routines; animators; LateUpdate; render; end-of-frame routines, destroys, scene changes.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    // Has to be defined where RoutineScheduler and InvokeScheduler are complete types: the
    // unique_ptr members delete them, and here they are only forward declared.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    const EngineOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }

    void Frame();                      // headless frame time
    void Frame(double unscaledDelta);  // real clock
    void RequestQuit();
    bool quitRequested() const { return quitRequested_; }
    void Shutdown();  // OnApplicationQuit, flush systems, tear down scenes
    void SendApplicationPause(bool paused);

    // Backends, created on first use and driven by the frame in the order they were added.
    template <class S>
    S& System();
    template <class S>
    S* FindSystem() const;

    // Scenes.
    Scene& CreateScene(const std::string& name, int buildIndex = -1);
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene);
    Scene& dontDestroyOnLoadScene();
    // The null test matters while dontDestroyScene_ is still null: without it a null scene would
    // compare equal and give true.
    bool IsDontDestroyOnLoad(const Scene* scene) const { return scene && scene == dontDestroyScene_; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* FindScene(const std::string& name) const;
    void UnloadScene(Scene& scene);                 // tears it down now
    void AtEndOfFrame(std::function<void()> work);  // scene loads complete here

    // Objects.
    GameObject* CreateObject(const std::string& name, Scene* scene = nullptr);
    void Destroy(Object* object, float delay = 0);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    GameObject* FindObjectByInstanceId(int id) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;  // reuses out's room
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;  // scene order, creation order

    // Loading builds objects without lifecycle calls, then wakes them all together.
    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructing_ > 0; }
    void Activate(GameObject& root);

    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }

    // Called by GameObject, Transform and Behaviour.
    void OnComponentAdded(Component& component);
    void RefreshActive(GameObject& object);
    void OnParentChanged(GameObject& object);
    void OnEnabledChanged(Behaviour& behaviour);
    bool CanChangeHierarchy(const GameObject& object) const;
    int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);

private:
    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };

    void Step(double unscaledDelta, double realDelta);
    void FlushStarts();
    void ProcessDestroys();
    void DestroyNow(Object& object);
    void TearDownObject(GameObject& object);
    void TearDownComponent(Component& component);
    void Compact();
    void MoveToScene(GameObject& root, Scene& scene);
    void Wake(Behaviour& b);
    void SetEnabledState(Behaviour& b, bool on);
    // Raw pointers to backends that systems_ owns. A hash map has no dependable order, so this
    // list keeps the order of creation; the pointers stay good when the map rehashes because the
    // backends sit on the heap.
    std::vector<EngineSystem*> systemOrder_;

    EngineOptions options_;
    // Keyed by the exact type asked for, so asking for a base class and for a class derived from
    // it makes two entries with two instances.
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* dontDestroyScene_ = nullptr;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<PendingDestroy> destroys_;
    std::vector<PendingDestroy> destroysDue_;  // reused by each end-of-frame pass
    std::vector<std::function<void()>> endOfFrame_;
    std::vector<std::unique_ptr<GameObject>> freeList_;
    std::vector<std::unique_ptr<Component>> freeComponents_;
    std::unordered_map<int, GameObject*> byId_;
    std::vector<GameObject*> constructed_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    // A count, not a flag: constructing() is true while it is above zero.
    int constructing_ = 0;
    bool behavioursDirty_ = false;
    bool objectsDirty_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    Engine* previous_ = nullptr;
};

// The component engines' free operations, on the current engine.
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    Engine* e = Engine::Current();
    return e ? e->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Engine* e = Engine::Current();
    return e ? e->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

// S must derive from EngineSystem and have a default constructor. The reference stays valid as
// long as the entry stays in systems_.
template <class S>
S& Engine::System() {
    auto it = systems_.find(typeid(S));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    // S is built before it is listed, so if its constructor asks for another new backend, that one
    // lands ahead of S in systemOrder_.
    auto system = std::make_unique<S>();
    S& ref = *system;
    // The raw pointer is taken before the move below, which leaves system empty.
    systemOrder_.push_back(system.get());
    systems_.emplace(typeid(S), std::move(system));
    return ref;
}

// Creates nothing: null means systems_ has no entry for exactly S.
template <class S>
S* Engine::FindSystem() const {
    auto it = systems_.find(typeid(S));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
}

// Returns the first live T, by scenes_ order and then objects_ order, and ends the walk at that
// hit.
template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    for (const auto& scene : scenes_) {
        if (!scene->isLoaded()) continue;
        for (const auto& go : scene->objects_) {
            // destroyQueued_ is tested apart from IsAlive, so an object with that mark is hidden
            // even while it is still alive and even with includeInactive set.
            if (!go->IsAlive() || go->destroyQueued_ || (!includeInactive && !go->activeInHierarchy()))
                continue;
            if ((found = go->GetComponent<T>())) return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

template <class T>
void Engine::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    // Whatever the caller had in out is dropped, but its capacity stays, so a vector kept between
    // calls need not allocate again for the same number of results.
    out.clear();
    for (const auto& scene : scenes_) {
        if (!scene->isLoaded()) continue;
        for (const auto& go : scene->objects_) {
            if (!go->IsAlive() || go->destroyQueued_ || (!includeInactive && !go->activeInHierarchy()))
                continue;
            // Tests components, not objects: one object with two live T components adds two
            // entries, and components derived from T count as well.
            for (const auto& c : go->components_)  // straight into `out`: no list per object
                if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        }
    }
}
