/*
 * Plays a controller's states on its layers and writes their values into component fields by
 * reflection. AnimatorSystem drives Animate, which for each layer enters a state requested by
 * Play, advances the clock and fires events, then takes at most one transition that holds. Enter
 * and Advance lead to ApplyLook, which sends frame keys and tween values through Apply to Write.
 * Layers, parameters and resolved bindings all belong to the controller named in boundName_, so
 * Bind rebuilds them together when that name changes.
 */
#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

namespace {
// Animated values carry no object references; a bad value is a thrown error, logged once by the caller.
class KeyContext : public LoadContext {
public:
    void Resolve(int, std::function<void(GameObject*)>) override {}
    [[noreturn]] void Fail(const std::string& problem) override { throw DataError(problem); }
};

// Maps progress from 0 to 1 onto the same range. At 0.25, In gives 0.0625, Out 0.4375 and InOut
// 0.125; the two halves of InOut meet at 0.5.
float Ease(AnimTween::Ease e, float t) {
    switch (e) {
        case AnimTween::Ease::In:
            return t * t;
        case AnimTween::Ease::Out:
            return 1 - (1 - t) * (1 - t);
        case AnimTween::Ease::InOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case AnimTween::Ease::Linear:
            break;
    }
    return t;
}

// Into `out`, reusing its room: a tween runs every frame of every animator.
void Lerp(const json& a, const json& b, float t, json& out) {
    auto mix = [t](const json& x, const json& y) {
        return x.get<float>() + (y.get<float>() - x.get<float>()) * t;
    };
    // Anything but a number is taken as an array, and b must then be at least as long as a,
    // because the loop below runs over a's length.
    if (a.is_number()) {
        out = mix(a, b);
        return;
    }
    // The same buffer serves tweens of different shapes, so it is rebuilt only when the last value
    // does not fit this one.
    if (!out.is_array() || out.size() != a.size()) {
        out = json::array();
        for (size_t i = 0; i < a.size(); ++i) out.push_back(0.f);
    }
    for (size_t i = 0; i < a.size(); ++i) out[i] = mix(a[i], b[i]);
}
}  // namespace

void Animator::Reflect(Fields<Animator>& f) {
    f("controller", &Animator::controller).Names("controller");
    f("speed", &Animator::speed);
}
REGISTER_COMPONENT(Animator);

void Animator::Awake() {
    if (Engine* e = Engine::Current()) e->System<AnimatorSystem>().Add(this);
    Bind();
}

void Animator::OnEnable() {
    // An object shown again starts over from the default state, as panels expect; an animator only
    // switched off and on goes on where it was.
    if (everEnabled_ && data_ && resetOnEnable_) {
        // A Play requested before the object was shown must outlive the reset, so the request is
        // carried across the wipe; the next Animate enters it in place of the default state.
        for (auto& ls : layers_) {
            bool pending = ls.pending;
            int ps = ls.pendingState;
            float pt = ls.pendingTime;
            ls = {};
            ls.pending = pending, ls.pendingState = ps, ls.pendingTime = pt;
        }
        // Parameters return to their defaults as well, so values set while the object was hidden
        // are lost.
        ResetToDefaults();
    }
    // The first enabling skips the reset, since binding has already entered the default states.
    everEnabled_ = true;
    resetOnEnable_ = false;
}

// Tells the two cases apart for the next OnEnable: a hidden object, or one under a hidden parent,
// is inactive here, while an animator switched off alone still has an active object.
void Animator::OnDisable() { resetOnEnable_ = !gameObject()->activeInHierarchy(); }

void Animator::Bind() {
    // Set before loading, so a controller that gives no data is not loaded again every frame; only
    // a changed name leads to another try.
    bound_ = true;
    boundName_ = controller;
    data_ = controller.empty() ? nullptr : AnimatorController::Load(controller);
    resolved_.clear();
    layers_.clear();
    params_.clear();
    if (!data_) return;
    layers_.resize(data_->layers.size());
    // One slot for each binding, indexed by the binding's own slot number; Apply fills them on
    // first use.
    resolved_.resize(size_t(data_->bindingCount));
    ResetToDefaults();
}

void Animator::ResetToDefaults() {
    params_.clear();
    // Kept in the controller's order, because conditions and FindParameter address a parameter by
    // its index.
    for (const auto& p : data_->parameters) params_.push_back(p.defaultValue);
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].state < 0) Enter(i, data_->layers[i].defaultState, 0);
}

// Only records the request; the state is entered at the next Animate, and a later Play on the same
// layer replaces it. Without a controller the request is dropped.
void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!bound_ || boundName_ != controller) Bind();
    if (!data_) return;
    // A negative layer searches them all: with three layers, -1 covers 0 to 2, while 1 covers only
    // 1.
    size_t first = layer < 0 ? 0 : size_t(layer), last = layer < 0 ? layers_.size() : first + 1;
    for (size_t i = first; i < last && i < layers_.size(); ++i) {
        int s = data_->layers[i].Find(state);
        if (s < 0) {
            // In a search of all layers only the last one may warn, for by then none had the
            // state.
            if (layer >= 0 || i + 1 == last)
                if (warned_.insert("state " + state).second)
                    Log::Warning("[ANIMATOR] \"" + name() + "\": no state \"" + state + "\" in " +
                                 controller);
            continue;
        }
        layers_[i].pending = true;
        layers_[i].pendingState = s;
        layers_[i].pendingTime = normalizedTime;
        if (layer < 0) return;  // the first layer holding the state, as a play on "any layer" means
    }
}

bool Animator::HasState(int layer, const std::string& state) const {
    return data_ && layer >= 0 && size_t(layer) < data_->layers.size() &&
           data_->layers[size_t(layer)].Find(state) >= 0;
}

// Gives the parameter's index or -1. An unknown name is logged once, while an animator without a
// controller answers -1 silently; op only names the calling operation in the log.
int Animator::Param(const std::string& param, const char* op) const {
    int i = data_ ? data_->FindParameter(param) : -1;
    if (i < 0 && data_ && warned_.insert("param " + param).second)
        Log::Warning(std::string("[ANIMATOR] \"") + name() + "\": " + op + " of unknown parameter \"" +
                     param + "\" in " + controller);
    return i;
}

// All parameter types share one float array, with bools and triggers held as 1 or 0. Integers
// beyond 16777216 may therefore lose exactness.
void Animator::SetParam(const std::string& param, float value, const char* op) {
    if (!bound_ || boundName_ != controller) Bind();
    int i = Param(param, op);
    if (i >= 0) params_[size_t(i)] = value;
}

void Animator::SetInteger(const std::string& n, int value) { SetParam(n, float(value), "SetInteger"); }
void Animator::SetBool(const std::string& n, bool value) { SetParam(n, value ? 1.f : 0.f, "SetBool"); }
void Animator::SetFloat(const std::string& n, float value) { SetParam(n, value, "SetFloat"); }
// Stays set until a transition that tests it is taken, ResetTrigger clears it or the defaults are
// restored.
void Animator::SetTrigger(const std::string& n) { SetParam(n, 1, "SetTrigger"); }
void Animator::ResetTrigger(const std::string& n) { SetParam(n, 0, "ResetTrigger"); }

// Getters read the controller bound now; unlike the setters, they do not rebind after its name
// changed.
int Animator::GetInteger(const std::string& n) const {
    int i = Param(n, "GetInteger");
    return i < 0 ? 0 : int(std::lround(params_[size_t(i)]));
}
bool Animator::GetBool(const std::string& n) const {
    int i = Param(n, "GetBool");
    return i >= 0 && params_[size_t(i)] != 0;
}
float Animator::GetFloat(const std::string& n) const {
    int i = Param(n, "GetFloat");
    return i < 0 ? 0.f : params_[size_t(i)];
}

// Looks at layer 0 only, and a state that Play has requested does not count until Animate enters
// it.
bool Animator::IsName(const std::string& state) const {
    if (!data_ || layers_.empty() || layers_[0].state < 0) return false;
    const AnimLayer& l = data_->layers[0];
    return AnimatorStateInfo::Names(state, l.name, l.states[size_t(layers_[0].state)].name);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!data_ || layer < 0 || size_t(layer) >= layers_.size()) return info;
    const LayerState& ls = layers_[size_t(layer)];
    if (ls.state < 0) return info;
    const AnimLayer& l = data_->layers[size_t(layer)];
    const AnimState& s = l.states[size_t(ls.state)];
    info.name = s.name;
    info.layer = l.name;
    info.length = s.length;
    info.loop = s.loop;
    // A looping state keeps counting laps: length 2 at time 5 gives 2.5. A state of no length
    // reads as finished.
    info.normalizedTime = s.length > 0 ? ls.time / s.length : 1.f;
    return info;
}

void Animator::Enter(size_t layer, int state, float normalizedTime) {
    LayerState& ls = layers_[layer];
    const AnimState& s = data_->layers[layer].states[size_t(state)];
    ls.state = state;
    // The start is given as a share of the length: 0.5 of a 4-second state starts at 2. A negative
    // share starts at 0.
    ls.time = std::max(0.f, normalizedTime) * s.length;
    // No frame has this index, so ApplyLook writes the keys even when the new state shows the same
    // frame number as the old one.
    ls.frame = -1;
    ls.done = false;
    ApplyLook(layer);
}

void Animator::Animate(float dt) {
    if (!bound_ || boundName_ != controller) Bind();
    if (!data_) return;
    for (size_t i = 0; i < layers_.size(); ++i) {
        // An event fired on an earlier layer may have removed the object.
        if (!gameObject()->IsAlive()) return;
        LayerState& ls = layers_[i];
        const AnimLayer& layer = data_->layers[i];
        bool played = ls.pending;
        if (played) {
            ls.pending = false;
            Enter(i, ls.pendingState, ls.pendingTime);
        }
        Advance(i, dt);
        // A state just played holds for this frame even if a transition would leave it at once.
        if (played || ls.state < 0) continue;
        const AnimState& current = layer.states[size_t(ls.state)];
        const AnimTransition* taken = nullptr;
        // These go before the state's own transitions. One leading to the current state is passed
        // over, or it would restart that state each frame while its conditions hold.
        for (const auto& t : layer.anyState)
            if (t.to != ls.state && Holds(t, ls, current)) {
                taken = &t;
                break;
            }
        if (!taken)
            for (const auto& t : current.transitions)
                if (Holds(t, ls, current)) {
                    taken = &t;
                    break;
                }
        if (!taken) continue;
        // Only the taken transition uses up its triggers. Parameters are shared by the layers, so
        // a trigger spent here is no longer set for the layers after this one in the same frame.
        for (const auto& c : taken->conditions)
            if (data_->parameters[size_t(c.parameter)].type == AnimParamType::Trigger)
                params_[size_t(c.parameter)] = 0;
        Enter(i, taken->to, taken->offset);
    }
}

// Every condition must hold as well as the exit time; a transition with neither holds at once.
bool Animator::Holds(const AnimTransition& t, const LayerState& ls, const AnimState& from) const {
    if (t.hasExitTime) {
        // Exit time is measured in lengths and laps add up: for a looping state of length 2, an
        // exit time of 0.75 holds from 1.5 seconds on, through later laps too.
        float nt = from.length > 0 ? ls.time / from.length : 1.f;
        if (nt < t.exitTime) return false;
    }
    for (const auto& c : t.conditions) {
        float v = params_[size_t(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimCondition::Mode::If:
                ok = v != 0;
                break;
            case AnimCondition::Mode::IfNot:
                ok = v == 0;
                break;
            case AnimCondition::Mode::Greater:
                ok = v > c.threshold;
                break;
            case AnimCondition::Mode::Less:
                ok = v < c.threshold;
                break;
            case AnimCondition::Mode::Equals:
                ok = v == c.threshold;
                break;
            case AnimCondition::Mode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Advance(size_t layer, float dt) {
    LayerState& ls = layers_[layer];
    if (ls.state < 0) return;
    const AnimState& s = data_->layers[layer].states[size_t(ls.state)];
    // The clock does not run backwards: a negative speed only makes it stand still.
    float from = ls.time, to = ls.time + std::max(0.f, dt * speed * s.speed);
    if (!s.loop) to = std::min(to, s.length);
    // Events fire when the clock passes them, all of them even when a long frame skips several; a looping
    // state fires each lap it completed, a bounded number, so a stall cannot flood the receivers.
    const int entered = ls.state;
    auto fire = [&](const AnimEvent& e) {
        gameObject()->SendMessage(e.function, e.arg);
        // A receiver may remove the object, change the state or call Play. The rest of the old
        // state's events are then skipped, and Advance returns without writing its clock.
        return IsAlive() && gameObject()->IsAlive() && layers_[layer].state == entered &&
               !layers_[layer].pending;
    };
    if (s.loop && s.length > 0) {
        auto firstLap = long(std::floor(from / s.length)), lastLap = long(std::floor(to / s.length));
        // At most seventeen laps are walked, the latest ones; events of earlier laps are dropped.
        firstLap = std::max(firstLap, lastLap - 16);
        for (long lap = firstLap; lap <= lastLap; ++lap)
            for (const auto& e : s.events) {
                float at = float(lap) * s.length + e.time;
                // The start counts and the end does not, so an event on the border between two
                // steps fires once. With length 2 and a step from 3.5 to 6.5, an event at 0.5
                // fires for 4.5, and the one due at 6.5 waits for the next step.
                if (at >= from && at < to && !fire(e)) return;
            }
    } else if (!ls.done) {
        // The clock stops at the length, so an event placed there would never lie before the end
        // of a step; reaching the end fires it.
        bool end = to >= s.length;
        for (const auto& e : s.events)
            if (((e.time >= from && e.time < to) || (end && e.time >= s.length)) && !fire(e)) return;
        // Keeps the closing events from firing again on each later frame while the clock rests at
        // the end.
        ls.done = end;
    }
    ls.time = to;
    ApplyLook(layer);
}

void Animator::ApplyLook(size_t layer) {
    LayerState& ls = layers_[layer];
    if (ls.state < 0) return;
    const AnimState& s = data_->layers[layer].states[size_t(ls.state)];
    float local = ls.time;
    if (s.loop && s.length > 0) local = std::fmod(ls.time, s.length);
    if (!s.frames.empty()) {
        int frame = 0;
        // Picks the last frame that has begun, which needs the frames in ascending time; before
        // the first one begins, frame 0 is shown.
        for (size_t i = 0; i < s.frames.size(); ++i)
            if (s.frames[i].time <= local) frame = int(i);
        // Keys are written only when the frame changes, so a value set elsewhere stays until the
        // next change. Tweens, in contrast, write on every call.
        if (frame != ls.frame) {
            ls.frame = frame;
            for (const auto& k : s.frames[size_t(frame)].keys) Apply(k.target, k.value);
        }
    }
    if (!s.tweens.empty()) {
        float t = s.length > 0 ? std::min(1.f, ls.time / s.length) : 1.f;
        // A looping tween starts over each lap: at time 5 with length 2 it stands at 0.5.
        if (s.loop && s.length > 0) t = local / s.length;
        for (const auto& tw : s.tweens) {
            Lerp(tw.from, tw.to, Ease(tw.ease, t), tweenValue_);
            // Written before the next tween reuses the shared buffer.
            Apply(tw.target, tweenValue_);
        }
    }
}

void Animator::Apply(const AnimBinding& target, const json& value) {
    // Bindings are resolved once for this controller: by name, a frame of many animators would spend
    // itself on look-ups. A binding resolves again once its component is gone.
    Resolved* slot = target.slot >= 0 && size_t(target.slot) < resolved_.size()
                         ? &resolved_[size_t(target.slot)]
                         : nullptr;
    if (slot && slot->field) {
        if (Component* c = slot->component.get(); c && c->IsAlive()) {
            Write(target, *c, *slot->field, value);
            return;
        }
        *slot = {};
    }
    GameObject* go = gameObject();
    // An empty child name means the animator's own object.
    if (!target.child.empty()) {
        Transform* t = transform()->Find(target.child);
        if (!t) {
            if (warned_.insert("child " + target.child).second)
                Log::Warning("[ANIMATOR] \"" + name() + "\": no child \"" + target.child + "\" for " +
                             controller);
            return;
        }
        go = t->gameObject();
    }
    const TypeInfo* want = TypeRegistry::Get().Find(target.component);
    if (!want) return;
    const FieldInfo* field = want->FindField(target.field);
    for (const auto& c : go->components()) {
        if (!c || !c->IsAlive()) continue;
        const TypeInfo* type = TypeRegistry::Get().Find(*c);
        // Only the exact type name matches; a component of a derived type is passed over.
        if (!type || type->name != target.component) continue;
        const FieldInfo* own = type->FindField(target.field);
        if (!own) own = field;
        if (!own) return;
        // Only a successful look-up is remembered. A missing child or component is searched for
        // again on each write, so one added later is found.
        if (slot) *slot = {Ref<Component>(c.get()), own};
        Write(target, *c, *own, value);
        return;
    }
    if (warned_.insert("component " + target.component).second)
        Log::Warning("[ANIMATOR] \"" + go->name + "\" has no " + target.component + " for " + controller);
}

void Animator::Write(const AnimBinding& target, Component& c, const FieldInfo& field, const json& value) {
    try {
        KeyContext ctx;
        // The reader gets the component's bare address, so the field must describe this
        // component's type.
        field.read(static_cast<void*>(&c), value, ctx);
    } catch (const DataError& e) {
        if (warned_.insert("value " + target.component + "." + target.field).second)
            Log::Error("[ANIMATOR] " + controller + ": " + target.component + "." + target.field + ": " +
                       e.what());
    }
}

void AnimatorSystem::Add(Animator* animator) { animators_.emplace_back(animator); }

void AnimatorSystem::OnAnimate(float dt) {
    // Index loop: an event may add animators (an instantiated effect) while this runs.
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        // A disabled animator stays in the list, but its clock stands still.
        if (a && a->isActiveAndEnabled()) a->Animate(dt);
    }
    // Animators that are gone are dropped only after the loop, so no index shifts while it runs.
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}
