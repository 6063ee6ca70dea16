/*
 * Passes what a behaviour asks for to whichever engine is current at the time of the call, naming
 * the behaviour as the owner of its delayed calls and routines. With no current engine those
 * requests do nothing and the queries answer false. Calls by name are looked up in the type
 * registry under the object's own type and need no engine. Starting a routine by name joins the
 * two: lookup first, then the ordinary start.
 */
#include "platform/core/Behaviour.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

void Behaviour::SetEnabled(bool value) {
    // The flag is stored before the engine is told, because OnEnabledChanged reads it to choose
    // between OnEnable and OnDisable.
    if (enabled_ == value) return;
    enabled_ = value;
    if (Engine* engine = Engine::Current()) engine->OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

void Behaviour::Invoke(const std::string& method, float delay) {
    if (destroyed_) return;  // the call would outlive it
    // The sum is made in double: at game time 10 a delay of 2.5 is due at 12.5. The name is not
    // checked against the registry here.
    if (Engine* engine = Engine::Current())
        engine->invokes().Add(this, method, Time::timeAsDouble() + double(delay), 0);
}

// A rate of zero or less is passed on as 0, which makes the entry the same as one added by Invoke.
void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    if (destroyed_) return;
    if (Engine* engine = Engine::Current())
        engine->invokes().Add(this, method, Time::timeAsDouble() + double(delay),
                              repeatRate > 0 ? repeatRate : 0);
}

bool Behaviour::IsInvoking() const {
    Engine* engine = Engine::Current();
    return engine && engine->invokes().IsInvoking(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& method) const {
    Engine* engine = Engine::Current();
    return engine && engine->invokes().IsInvoking(this, &method);
}

void Behaviour::CancelInvoke() {
    if (Engine* engine = Engine::Current()) engine->invokes().Cancel(this, nullptr);
}

void Behaviour::CancelInvoke(const std::string& method) {
    if (Engine* engine = Engine::Current()) engine->invokes().Cancel(this, &method);
}

bool Behaviour::HasMethod(const std::string& method) const {
    const TypeInfo* type = TypeRegistry::Get().Find(*this);
    return type && type->FindMethod(method);
}

bool Behaviour::CallMethod(const std::string& method, const MessageArg& arg) {
    const TypeInfo* type = TypeRegistry::Get().Find(*this);
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    // An unregistered type and an unknown name both end here; the warning tells them apart.
    if (!m) {
        Log::Warning("no operation \"" + method + "\" on " +
                     (type ? type->name : std::string("an unregistered type")) + " of \"" + name() + "\"");
        return false;
    }
    m->call(this, arg);
    return true;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    // The enabled flag is not asked, so a disabled behaviour on an active object can still start
    // routines.
    if (!gameObject()->activeInHierarchy() || destroyed_) {
        Log::Warning("routine not started: \"" + name() + "\" is inactive");
        return {};
    }
    return RoutineHandle(engine->routines().Start(this, std::move(routine)));
}

RoutineHandle Behaviour::StartCoroutine(const std::string& method) {
    const TypeInfo* type = TypeRegistry::Get().Find(*this);
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    // A method registered without a routine factory is turned down like an unknown name.
    if (!m || !m->routine) {
        Log::Warning("no routine \"" + method + "\" on \"" + name() + "\"");
        return {};
    }
    return StartCoroutine(m->routine(this));
}

void Behaviour::StopCoroutine(RoutineHandle& handle) {
    Engine* engine = Engine::Current();
    // A routine that has already gone leaves nothing to lock, and the stop is skipped. The
    // caller's handle ends up empty either way.
    if (auto state = handle.state_.lock(); engine && state) engine->routines().Stop(state);
    handle.Reset();
}

void Behaviour::StopAllCoroutines() {
    if (Engine* engine = Engine::Current()) engine->routines().StopAll(this);
}
