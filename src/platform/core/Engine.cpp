/*
 * Runs the frame and owns what lives in it: scenes own objects, objects own components, and a flat
 * list of behaviours lets each pass visit them without walking the tree. Step fixes the order of a
 * frame, from input through fixed steps, updates and timed work to drawing and clean-up. Things
 * die in two stages: teardown sends the callbacks and marks them gone at once, while their memory
 * waits in free lists for Compact. Callbacks may create, destroy or switch objects in the middle
 * of a pass, so many loops go by index or over a copy, and state flags change before the callback
 * they guard.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/base/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/PlatformServices.h"

namespace {
// A new engine puts itself here and its destructor puts back the one it replaced, so nested
// engines must be destroyed in reverse order of creation.
Engine* current = nullptr;
constexpr double kMaxDeltaTime = 1.0 / 3.0;  // a long stall must not run hundreds of fixed steps
constexpr double kStepEpsilon = 1e-6;        // 3 x 0.02 must count as 0.06, float delays too
}  // namespace

// The clock is shared static state that outlives an engine, so the constructor resets it. A step
// of 0.02 means 50 fixed steps per second of game time.
void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = realtime_ = 0;
    fixedDelta_ = 0.02;
    fixedTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixedStep_ = false;
}

Engine::Engine(EngineOptions options)
    : options_(options),
      routines_(std::make_unique<RoutineScheduler>()),
      invokes_(std::make_unique<InvokeScheduler>()),
      previous_(current) {
    // Set before the scene and the platform system are created, so code they run finds this
    // engine. The initialiser list has already saved the old value.
    current = this;
    Time::Reset();
    Random::InitState(options_.seed);
    Input::Reset();
    activeScene_ = &CreateScene("Untitled");
    System<PlatformSystem>();  // platform answers and timers, the prefs flush at pause and quit
}

Engine::~Engine() {
    // Teardown still stops routines, so the scheduler must outlive Shutdown. The previous engine
    // comes back last, after the callbacks have run.
    Shutdown();
    routines_.reset();
    current = previous_;
}

Engine* Engine::Current() { return current; }

void Engine::Shutdown() {
    // An explicit Shutdown may be followed by the destructor's own call, which ends here.
    if (shutDown_) return;
    shutDown_ = true;
    // Quit messages go out while the scenes still stand, first to behaviours that have woken and
    // then to the systems. Only after that are scenes unloaded, last one first, until none is
    // left, including one created by a callback on the way.
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; !b->destroyed_ && b->awoken_) b->OnApplicationQuit();
    for (EngineSystem* s : systemOrder_) s->OnQuit();
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    Compact();
}

void Engine::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; !b->destroyed_ && b->awoken_) b->OnApplicationPause(paused);
    for (EngineSystem* s : systemOrder_) s->OnApplicationPause(paused);
}

void Engine::RequestQuit() { quitRequested_ = true; }

void Engine::Frame() { Step(options_.headlessDelta, options_.headlessDelta); }

void Engine::Frame(double unscaledDelta) { Step(unscaledDelta, unscaledDelta); }

void Engine::Step(double unscaledDelta, double realDelta) {
    // With several engines alive, stepping one makes it the current one for the code it calls.
    current = this;
    Time::frameCount_++;
    Time::unscaledDelta_ = unscaledDelta;
    Time::unscaledTime_ += unscaledDelta;
    Time::realtime_ += realDelta;
    // A stall of 2 seconds adds a third of a second of game time at scale 1, about 16 or 17 fixed
    // steps, while the unscaled clock gets the full 2. The limit applies before the scale, so at
    // scale 2 the same stall adds two thirds.
    Time::delta_ = std::min(unscaledDelta, kMaxDeltaTime) * Time::timeScale_;
    Time::time_ += Time::delta_;

    // Input: this frame's key downs and ups are latched before anything reads them.
    Input::BeginFrame();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnInput();

    // Fixed steps: physics at its own rate. Behaviours start before their first step too.
    FlushStarts();
    // Fixed time catches up with game time and the remainder carries over: from zero, a frame of
    // 0.05 runs steps at 0.02 and 0.04 and leaves 0.01. At time scale 0 game time stands still and
    // no new steps come due.
    while (Time::fixedTime_ + Time::fixedDelta_ <= Time::time_ + kStepEpsilon) {
        Time::fixedTime_ += Time::fixedDelta_;
        Time::inFixedStep_ = true;
        // Behaviours added during the pass wait for the next one. Destroyed ones stay in the list
        // until Compact, so the indexes hold while callbacks destroy things.
        size_t n = behaviours_.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            if (!(b->idle_ & Behaviour::kIdleFixedUpdate) && b->started_ && !b->destroyed_ &&
                b->isActiveAndEnabled())
                b->FixedUpdate();
        }
        for (size_t i = 0; i < systemOrder_.size(); ++i)
            systemOrder_[i]->OnPhysicsStep(float(Time::fixedDelta_));
        // Routines resume after the systems have stepped, so they see the results of this step.
        routines_->OnFixedStep();
        routines_->Run(RoutineScheduler::Phase::FixedUpdate);
        Time::inFixedStep_ = false;
    }

    // Update: pending starts first, so a new behaviour's Start precedes its first Update.
    FlushStarts();
    {
        size_t n = behaviours_.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            // A behaviour enabled earlier in this pass but not yet started is skipped; it gets its
            // Start from the next FlushStarts and its Update after that.
            if (!(b->idle_ & Behaviour::kIdleUpdate) && b->started_ && !b->destroyed_ &&
                b->isActiveAndEnabled())
                b->Update();
        }
    }

    // Timed work: delayed calls, results handed back from other threads, routines.
    invokes_->Run(Time::time_);
    MainThread::RunPending();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnUpdate();
    routines_->Run(RoutineScheduler::Phase::Update);

    // Animation: plays requested this frame take effect only here.
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnAnimate(float(Time::delta_));

    // LateUpdate: followers read where everything ended up.
    {
        size_t n = behaviours_.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours_[i];
            if (!(b->idle_ & Behaviour::kIdleLateUpdate) && b->started_ && !b->destroyed_ &&
                b->isActiveAndEnabled())
                b->LateUpdate();
        }
    }

    // Render: bodies drawn between their last two fixed steps.
    if (!options_.headless) {
        // With game time 0.05 and the last fixed step at 0.04, alpha is 0.01 / 0.02 = 0.5. The
        // clamp also covers a step that the epsilon let run slightly ahead of game time, which
        // would give a negative value.
        float alpha = Time::fixedDelta_ > 0
                          ? float(std::clamp((Time::time_ - Time::fixedTime_) / Time::fixedDelta_, 0.0, 1.0))
                          : 1.f;
        for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnRender(alpha);
    }

    // End of frame: routines, destroys, scene changes.
    routines_->Run(RoutineScheduler::Phase::EndOfFrame);
    // Destroys come after the end-of-frame routines, which can therefore still use an object due
    // to go in this frame.
    ProcessDestroys();
    if (!endOfFrame_.empty()) {
        // The list is moved out before it runs, so work queued by this work lands in the emptied
        // member and waits for the next frame.
        auto work = std::move(endOfFrame_);
        endOfFrame_.clear();
        for (auto& w : work) w();
    }
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnEndOfFrame();
    Compact();
}

void Engine::FlushStarts() {
    // Start may activate more objects; they start in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i].get();
        if (!b || b->destroyed_) continue;
        // The flag is dropped even when the behaviour cannot start now. One that was switched off
        // while waiting leaves the queue here, and SetEnabledState queues it again when it is next
        // enabled.
        b->queuedForStart_ = false;
        if (b->started_ || !b->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that switches its own behaviour off and on does not
        // queue a second Start.
        b->started_ = true;
        b->Start();
    }
    startQueue_.clear();
}

// ---- scenes ----

Scene& Engine::CreateScene(const std::string& name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->buildIndex_ = buildIndex;
    Scene& ref = *scene;
    // The list holds pointers, so the returned reference stays valid when more scenes are added.
    scenes_.push_back(std::move(scene));
    return ref;
}

void Engine::SetActiveScene(Scene* scene) {
    if (scene && scene->isLoaded()) activeScene_ = scene;
}

Scene& Engine::dontDestroyOnLoadScene() {
    if (!dontDestroyScene_) dontDestroyScene_ = &CreateScene("DontDestroyOnLoad");
    return *dontDestroyScene_;
}

Scene* Engine::FindScene(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->name_ == name && s->isLoaded()) return s.get();
    return nullptr;
}

void Engine::UnloadScene(Scene& scene) {
    if (scene.unloading_) return;
    // Blocks a second unload from a callback. It also makes RefreshActive and CanChangeHierarchy
    // refuse this scene's objects, and sends CreateObject to the active scene instead.
    scene.unloading_ = true;
    for (EngineSystem* s : systemOrder_) s->OnSceneUnloading(scene);
    // Roots in order; each tears down its subtree. Work on this scene's objects is a no-op meanwhile.
    std::vector<GameObject*> roots = scene.roots_;
    // An earlier root's callbacks may already have destroyed a later one, so each is checked
    // before its turn.
    for (GameObject* root : roots)
        if (root->IsAlive()) TearDownObject(*root);
    // Index loop: an OnDestroy may leave new objects in this scene (drops, effects); they go with it.
    for (size_t i = 0; i < scene.objects_.size(); ++i)
        if (GameObject* go = scene.objects_[i].get(); go->IsAlive()) TearDownObject(*go);
    scene.roots_.clear();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Ownership is taken out before the erase, which keeps the scene valid until this function
    // returns.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (dontDestroyScene_ == &scene) dontDestroyScene_ = nullptr;
    // The first loaded scene other than the persistent one takes over. If there is none the
    // pointer stays null, and CreateObject makes a new scene when one is needed.
    if (activeScene_ == &scene) {
        activeScene_ = nullptr;
        for (const auto& s : scenes_)
            if (s.get() != dontDestroyScene_ && s->isLoaded()) {
                activeScene_ = s.get();
                break;
            }
    }
    // Freed at the end of the frame: callers up the stack may still hold these objects.
    for (auto& go : owned->objects_) freeList_.push_back(std::move(go));
    owned->objects_.clear();
    behavioursDirty_ = true;
}

void Engine::AtEndOfFrame(std::function<void()> work) { endOfFrame_.push_back(std::move(work)); }

// ---- objects ----

GameObject* Engine::CreateObject(const std::string& name, Scene* scene) {
    if (!scene) scene = activeScene_;
    // A missing or unloading scene is replaced by the active one, and by a new "Untitled" scene
    // when there is no active one either.
    if (!scene || scene->unloading_) {
        if (!activeScene_) activeScene_ = &CreateScene("Untitled");
        scene = activeScene_;
    }
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name = name;
    raw->scene_ = scene;
    // The transform is the first component of each object made here, and other code follows
    // transform_ without a null check.
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->gameObject_ = raw;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    scene->objects_.push_back(std::move(go));
    // A new object begins as a root; OnParentChanged removes it from this list once it gets a
    // parent.
    scene->roots_.push_back(raw);
    byId_[raw->GetInstanceID()] = raw;
    // While construction is open the object stays inactive, so its behaviours do not wake before
    // they are fully set up.
    if (constructing_ > 0)
        constructed_.push_back(raw);
    else
        raw->activeInHierarchy_ = true;
    return raw;
}

GameObject* Engine::FindObjectByInstanceId(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || !it->second->IsAlive() ? nullptr : it->second;
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    for (const auto& scene : scenes_)
        for (size_t i = 0; i < scene->objects_.size(); ++i)
            if (GameObject* go = scene->objects_[i].get(); go->IsAlive() && !go->destroyQueued_) visit(*go);
}

void Engine::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    // Only queued: the object goes on working until a frame ends with its time reached. A delay of
    // 0, or a negative one, means the end of this frame. The delay is counted in game time, so it
    // stands still at time scale 0.
    destroys_.push_back({Ref<Object>(object), Time::time_ + std::max(0.f, delay)});
}

void Engine::DestroyImmediate(Object* object) {
    if (object && object->IsAlive()) DestroyNow(*object);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // The whole tree moves, because a child lives in the scene of its parent.
    GameObject* root = object->transform()->root()->gameObject();
    root->dontDestroyOnLoad_ = true;
    MoveToScene(*root, dontDestroyOnLoadScene());
}

void Engine::MoveToScene(GameObject& root, Scene& scene) {
    if (root.scene_ == &scene) return;
    Scene& from = *root.scene_;
    std::vector<GameObject*> subtree;
    // The subtree is collected first, inactive objects included, since the loop below changes the
    // lists that own these objects.
    root.ForEachInHierarchy(true, [&](const GameObject& go) {
        subtree.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    std::erase(from.roots_, &root);
    for (GameObject* go : subtree) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [&](const auto& p) { return p.get() == go; });
        if (it == from.objects_.end()) continue;
        // Only the owning pointer changes lists; the object stays at its address, so pointers to
        // it remain valid.
        scene.objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        go->scene_ = &scene;
    }
    // OnParentChanged also calls this for an object that already has its new parent, and such an
    // object must not be listed as a root.
    if (!root.transform_->parent()) scene.roots_.push_back(&root);
}

void Engine::ProcessDestroys() {
    if (destroys_.empty()) return;
    // Destroys requested while these run wait for their own time. The two lists trade places, so a
    // delayed destroy waiting over many frames costs no allocation.
    destroysDue_.swap(destroys_);
    for (auto& d : destroysDue_) {
        // An entry whose reference has become empty since the request is dropped.
        if (!d.object) continue;
        if (d.due <= Time::time_ + kStepEpsilon)
            DestroyNow(*d.object);
        else
            destroys_.push_back(std::move(d));
    }
    destroysDue_.clear();
}

void Engine::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        TearDownObject(*go);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c == c->gameObject()->transform_) {
            Log::Warning("a transform cannot be destroyed on its own; destroy its object");
            return;
        }
        TearDownComponent(*c);
    }
}

void Engine::TearDownComponent(Component& component) {
    GameObject& go = *component.gameObject_;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->destroyed_) return;
        // OnDisable goes out only to match an earlier OnEnable. Clearing the flag first keeps the
        // callback from setting off a second one.
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            b->OnDisable();
        }
        // Comes after OnDisable, so routines and delayed calls which that callback started are
        // removed too.
        routines_->StopAll(b);
        invokes_->Cancel(b, nullptr);
        // Marked first: what OnDestroy schedules on it, or a second destroy of it, is refused.
        b->destroyed_ = true;
        // A behaviour that never woke gets no OnDestroy.
        if (b->awoken_) b->OnDestroy();
        behavioursDirty_ = true;
    }
    component.MarkGone();
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != go.components_.end()) {
        // Moved to the free list and not deleted, because the destroy may have been called from
        // one of this component's own methods.
        freeComponents_.push_back(std::move(*it));
        go.components_.erase(it);
        go.ComponentsChanged();
    }
}

void Engine::TearDownObject(GameObject& root) {
    // Teardown of this object has already begun, for instance when a callback destroys part of a
    // tree that is being destroyed.
    if (root.destroyQueued_) return;
    std::vector<GameObject*> subtree;
    root.ForEachInHierarchy(true, [&](const GameObject& go) {
        subtree.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    // The whole subtree is marked before the first callback. From then on RefreshActive passes
    // over these objects, and a nested destroy of one of them returns at once.
    for (GameObject* go : subtree) go->destroyQueued_ = true;
    // Disable first, then destroy, each object with its components in order.
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get()); b && b->enabledCalled_) {
                b->enabledCalled_ = false;
                b->OnDisable();
            }
    }
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
            if (!b || b->destroyed_) continue;
            // Stopped before OnDestroy, as in TearDownComponent, and the destroyed mark then
            // refuses new work from that callback.
            routines_->StopAll(b);
            invokes_->Cancel(b, nullptr);
            b->destroyed_ = true;
            if (b->awoken_) b->OnDestroy();
        }
        // Marked only after all behaviours of this object have had OnDestroy, so they do not find
        // their sibling components already gone.
        for (auto& c : go->components_) c->MarkGone();
        go->activeInHierarchy_ = false;
        go->MarkGone();
        byId_.erase(go->GetInstanceID());
    }
    behavioursDirty_ = true;
    objectsDirty_ = true;
    if (Transform* parent = root.transform_->parent())
        std::erase(parent->children_, root.transform_);
    else if (root.scene_ && !root.scene_->unloading_)  // an unloading scene drops all its roots at once
        std::erase(root.scene_->roots_, &root);
    // Only the link above the root is cut; the links inside the subtree stay, as those objects go
    // together.
    root.transform_->parent_ = nullptr;
}

void Engine::Compact() {
    if (behavioursDirty_) {
        // The list holds plain pointers, so destroyed behaviours must leave it before the free
        // lists below release their memory.
        std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
        behavioursDirty_ = false;
    }
    if (objectsDirty_) {
        for (auto& scene : scenes_) {
            auto& objs = scene->objects_;
            // Moving the pointers out leaves empty slots, which the erase then removes while the
            // remaining objects keep their order.
            for (auto& go : objs)
                if (go->destroyQueued_) freeList_.push_back(std::move(go));
            std::erase_if(objs, [](const auto& p) { return !p; });
        }
        objectsDirty_ = false;
    }
    // Children are freed with their parents' lists; nothing points into freed objects any more.
    freeList_.clear();
    freeComponents_.clear();
}

// ---- lifecycle ----

void Engine::BeginConstruction() { ++constructing_; }

void Engine::EndConstruction() {
    // Constructions may nest, and only the outermost one ends the state. Nothing wakes here:
    // Activate has to be called afterwards, since RefreshActive returns early while a construction
    // is open.
    if (--constructing_ > 0) return;
    constructed_.clear();
}

void Engine::Activate(GameObject& root) {
    // With the flag cleared, RefreshActive sees a change for an object that should be active and
    // so runs its wake-up code.
    root.activeInHierarchy_ = false;  // built without lifecycle: wake from scratch
    RefreshActive(root);
}

void Engine::Wake(Behaviour& b) {
    if (!b.awoken_) {
        // Set before the call, so an Awake that changes its own enabled state does not run twice.
        b.awoken_ = true;
        b.Awake();
    }
}

void Engine::SetEnabledState(Behaviour& b, bool on) {
    // enabledCalled_ keeps OnEnable and OnDisable strictly in turn; asking for the state already
    // delivered does nothing.
    if (on && !b.enabledCalled_) {
        b.enabledCalled_ = true;
        b.OnEnable();
        // Tested after OnEnable, which may have destroyed the behaviour. One that has already
        // started is not queued again, so Start runs once in its life however often it is switched
        // off and on.
        if (!b.started_ && !b.queuedForStart_ && !b.destroyed_) {
            b.queuedForStart_ = true;
            startQueue_.push_back(Ref<Behaviour>(&b));
        }
    } else if (!on && b.enabledCalled_) {
        b.enabledCalled_ = false;
        b.OnDisable();
    }
}

void Engine::OnComponentAdded(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    // Listed even when it cannot wake yet; the passes in Step skip it until it has started.
    behaviours_.push_back(b);
    // Behaviours on an inactive object wake when the object first becomes active, and those under
    // construction when Activate runs.
    if (constructing_ > 0 || !component.gameObject_->activeInHierarchy_) return;
    Wake(*b);
    // A disabled behaviour on an active object has still been woken, but gets no OnEnable. The
    // conditions are read again because Awake may have changed them.
    if (b->enabled_ && component.gameObject_->activeInHierarchy_ && !b->destroyed_) SetEnabledState(*b, true);
}

void Engine::RefreshActive(GameObject& go) {
    if (constructing_ > 0 || go.destroyQueued_ || (go.scene_ && go.scene_->unloading_)) return;
    Transform* parent = go.transform_->parent();
    // An object is active only if it and all its ancestors are. With activeSelf_ true under an
    // inactive parent, the result is false.
    bool now = go.activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (now != go.activeInHierarchy_) {
        go.activeInHierarchy_ = now;
        if (now) {
            // If an Awake or OnEnable switches the object off, the loop stops and the remaining
            // behaviours are left asleep.
            for (size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i) {
                auto* b = dynamic_cast<Behaviour*>(go.components_[i].get());
                if (!b || b->destroyed_) continue;
                Wake(*b);
                if (b->enabled_ && go.activeInHierarchy_ && !b->destroyed_) SetEnabledState(*b, true);
            }
        } else {
            // An OnDisable may switch the object on again; the behaviours after it then stay enabled.
            for (size_t i = 0; i < go.components_.size() && !go.activeInHierarchy_; ++i) {
                auto* b = dynamic_cast<Behaviour*>(go.components_[i].get());
                if (!b || b->destroyed_) continue;
                // Does nothing for a behaviour that was disabled, but its routines are still
                // stopped: disabling alone leaves them running, deactivating the object does not.
                SetEnabledState(*b, false);
                routines_->StopAll(b);  // deactivation stops routines, as gameplay expects
            }
        }
    }
    // Copied because callbacks may change the child list. Children come after their parent, since
    // each reads the parent's new state, and they are visited even when this object's own state
    // did not change.
    std::vector<Transform*> children = go.transform_->children();
    for (Transform* child : children)
        if (child->gameObject()->IsAlive()) RefreshActive(*child->gameObject());
}

void Engine::OnEnabledChanged(Behaviour& b) {
    // Under construction or on an inactive object only the flag changes; RefreshActive reads it
    // when the object becomes active.
    if (constructing_ > 0 || b.destroyed_ || !b.gameObject_->activeInHierarchy_) return;
    Wake(b);
    SetEnabledState(b, b.enabled_);
}

void Engine::OnParentChanged(GameObject& go) {
    Transform* parent = go.transform_->parent();
    Scene* scene = go.scene_;
    if (parent) {
        Scene* target = parent->gameObject()->scene_;
        // Expects the transform to have its new parent already. An object with a parent leaves the
        // root list, and one without a parent is added to it if it is not there yet.
        std::erase(scene->roots_, &go);
        if (target != scene) {
            // A child lives in its parent's scene.
            scene->roots_.push_back(&go);
            MoveToScene(go, *target);
            std::erase(target->roots_, &go);
        }
    } else if (std::find(scene->roots_.begin(), scene->roots_.end(), &go) == scene->roots_.end()) {
        scene->roots_.push_back(&go);
    }
    // The whole subtree is told, because components further down may depend on an ancestor that
    // has just changed.
    go.ForEachInHierarchy(true, [](const GameObject& o) {
        for (auto& c : o.components_) c->OnTransformParentChanged();
        return true;
    });
    // Last, as the object may have moved between an active and an inactive parent, and callbacks
    // should find scene and roots settled.
    RefreshActive(go);
}

// Teardown works from a list of the subtree taken at its start, so the tree must keep its shape
// until that is done.
bool Engine::CanChangeHierarchy(const GameObject& go) const {
    return !go.destroyQueued_ && !(go.scene_ && go.scene_->unloading_);
}

int Engine::RootIndex(const GameObject& go) const {
    if (!go.scene_) return 0;
    auto& roots = go.scene_->roots_;
    // An object that is not a root gives the number of roots, one past the last index.
    return int(std::find(roots.begin(), roots.end(), &go) - roots.begin());
}

void Engine::SetRootIndex(GameObject& go, int index) {
    if (!go.scene_) return;
    auto& roots = go.scene_->roots_;
    // Taken out first, so the index counts among the other roots: in A, B, C, moving A to 2 gives
    // B, C, A. An index of 9 is limited to 2 and gives the same.
    std::erase(roots, &go);
    index = std::clamp(index, 0, int(roots.size()));
    roots.insert(roots.begin() + index, &go);
}

// ---- free operations ----

void Destroy(Object* object, float delay) {
    // Like the two functions below, does nothing when there is no current engine.
    if (Engine* e = Engine::Current()) e->Destroy(object, delay);
}
void DestroyImmediate(Object* object) {
    if (Engine* e = Engine::Current()) e->DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject* object) {
    if (Engine* e = Engine::Current()) e->DontDestroyOnLoad(object);
}
