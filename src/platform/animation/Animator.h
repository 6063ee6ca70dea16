#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Reflect.h"

// What GetCurrentAnimatorStateInfo reports of a layer.
struct AnimatorStateInfo {
    std::string name;
    std::string layer;
    float normalizedTime = 0;  // whole loops plus the fraction
    float length = 0;          // seconds
    bool loop = false;
    bool IsName(const std::string& state) const { return Names(state, layer, name); }
    // `state` is `name` or "<layer>.<name>"; compared in place, as behaviours ask it every step.
    static bool Names(std::string_view state, std::string_view layer, std::string_view name) {
        if (name.empty()) return false;
        if (state == name) return true;
        return state.size() == layer.size() + 1 + name.size() && state.starts_with(layer) &&
               state[layer.size()] == '.' && state.ends_with(name);
    }
};

// Plays a controller of data/animations on its object: states, parameters, transitions, events by name.
// Requests take effect at the frame's animator update, after Update and the delayed calls.
class Animator : public Behaviour {
public:
    std::string controller;  // data/animations/<controller>.json
    float speed = 1;

    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    bool HasState(int layer, const std::string& state) const;
    bool HasState(const std::string& state) const { return HasState(0, state); }

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsName(const std::string& state) const;  // of the current state on layer 0
    bool hasController() const { return data_ != nullptr; }

    // The frame's animator step (the animation system calls it once a frame).
    void Animate(float dt);

    static void Reflect(Fields<Animator>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerState {
        int state = -1;
        float time = 0;  // seconds into the state, across loops
        int frame = -1;  // the frame applied last
        int pendingState = -1;
        float pendingTime = 0;
        bool pending = false;
        bool done = false;  // a one-shot state reached its end and fired its last events
    };
    void Bind();
    void ResetToDefaults();
    void Enter(size_t layer, int state, float normalizedTime);
    void Advance(size_t layer, float dt);
    void ApplyLook(size_t layer);
    void Apply(const AnimBinding& target, const json& value);
    void Write(const AnimBinding& target, Component& c, const FieldInfo& field, const json& value);
    bool Holds(const AnimTransition& t, const LayerState& ls, const AnimState& from) const;
    int Param(const std::string& name, const char* op) const;
    void SetParam(const std::string& name, float value, const char* op);

    std::shared_ptr<const AnimatorController> data_;
    std::string boundName_;
    bool bound_ = false;
    bool everEnabled_ = false;
    bool resetOnEnable_ = false;
    std::vector<float> params_;
    std::vector<LayerState> layers_;
    mutable std::set<std::string> warned_;
    struct Resolved {
        Ref<Component> component;
        const FieldInfo* field = nullptr;
    };
    std::vector<Resolved> resolved_;  // by binding slot, made at Bind so a new state allocates nothing
    json tweenValue_;                 // scratch of the tweens' values
};

// Runs every animator's step at the frame's animation stage.
class AnimatorSystem : public EngineSystem {
public:
    void Add(Animator* animator);
    void OnAnimate(float dt) override;

private:
    std::vector<Ref<Animator>> animators_;
};
