/*
 * Runs coroutines and delayed named calls at set points of the frame. Start takes the coroutine
 * frame out of its Routine, lists a shared state for it and resumes it to its first wait; each
 * later Run resumes those whose wait is over. AfterResume then either finishes the routine or
 * stamps when it suspended, which Ready compares with the current counters. A routine awaiting
 * another is resumed from Finish of that child, not from Run. States and calls that ended are only
 * marked, and are erased at the end of a Run so that indices hold during the loop.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace {
// Delays arrive as floats (0.1f is a little over 0.1): six frames of 1/60 s still make 0.1 s.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Rethrows only to learn the type. The exception goes no further: the coroutine moves on to its
// final suspend, so AfterResume sees it as done and a parent awaiting it continues as after a
// normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}

// A coroutine frame has one owner: the old frame is destroyed first, and `other` is emptied so its
// destructor leaves the taken frame alone.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning false lets the caller go on at once. The child runs to its first wait inside Start,
// before it has a parent link, so a child that ends there cannot resume the caller in the middle
// of its own suspension. AfterResume of the caller sets that link later.
bool Routine::await_suspend(Handle caller) {
    RoutineState* parentState = caller.promise().state;
    if (!parentState) return false;
    Engine* engine = Engine::Current();
    if (!engine) return false;
    auto child = engine->routines().Start(parentState->owner, std::move(*this));
    if (!child || child->done) return false;  // ended at once: carry on without suspending
    caller.promise().wait.kind = RoutineWait::Kind::Child;
    parentState->child = child;
    return true;
}

// Stopped counts as not running, even while the routine's code is still on its way to its next
// wait.
bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
}

// Destroys the frames directly instead of through Finish, so no parent is resumed during teardown.
RoutineScheduler::~RoutineScheduler() {
    for (auto& s : routines_)
        if (s->handle) {
            s->handle.destroy();
            s->handle = {};
        }
}

// The state is listed before the first Resume, so StopAll can already find it while it runs. The
// returned state may be done already; an empty routine gives nullptr.
std::shared_ptr<RoutineState> RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = owner;
    h.promise().state = state.get();
    routines_.push_back(state);
    Resume(state);  // runs to its first wait, as the component engines do
    return state;
}

// While `running` is set, Ready refuses the routine and Stop puts off destroying its frame, which
// must not happen while its code executes.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->running = true;
    state->handle.resume();
    state->running = false;
    AfterResume(state);
}

void RoutineScheduler::AfterResume(const std::shared_ptr<RoutineState>& state) {
    if (state->stopped || state->handle.done()) {
        Finish(state);
        return;
    }
    // The awaiters store a duration, which becomes a point in time here: WaitForSeconds(2) at game
    // time 10 gives until = 12.
    RoutineWait& wait = state->handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::Seconds) wait.until += Time::timeAsDouble();
    if (wait.kind == RoutineWait::Kind::Realtime) wait.until += Time::realtimeAsDouble();
    if (wait.kind == RoutineWait::Kind::Child && state->child) state->child->parent = state;
    state->suspendFrame = Time::frameCount();
    state->suspendFixedStep = fixedStep_;
    state->suspendPass = pass_;
}

// Setting `done` first makes a repeated call return at once. A child still awaited is stopped with
// its parent. The frame is destroyed here, but the state stays listed until Run erases it.
void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    if (state->done) return;
    state->done = true;
    dirty_ = true;
    if (state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    if (state->child) {
        auto child = state->child;
        state->child.reset();
        Stop(child);
    }
    // A parent awaiting this routine goes on at once.
    if (auto parent = state->parent.lock(); parent && !parent->done && !parent->stopped && !parent->running) {
        parent->child.reset();
        Resume(parent);
    }
}

// Dropping the parent link first means that a stopped routine does not resume the one awaiting it.
void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    state->stopped = true;
    state->parent.reset();
    if (!state->running) Finish(state);  // a routine stopping itself ends when it next suspends
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        // Nothing is erased by Stop, so the indices stay valid; the copy keeps the state alive
        // whatever happens to the list.
        auto s = routines_[i];
        if (s->owner == owner) Stop(s);
    }
}

RoutineScheduler::Phase RoutineScheduler::PhaseOf(const RoutineState& state) {
    switch (state.handle.promise().wait.kind) {
        case RoutineWait::Kind::FixedUpdate:
            return Phase::FixedUpdate;
        case RoutineWait::Kind::EndOfFrame:
            return Phase::EndOfFrame;
        default:
            return Phase::Update;
    }
}

// FixedUpdate waits need a newer fixed step, and EndOfFrame waits a newer pass. A routine that
// asks for the end of frame in Update pass 7 resumes in pass 8 of the same frame, but if it asks
// again there it waits for a later pass. Child waits are never ready, since Finish resumes them.
bool RoutineScheduler::Ready(const RoutineState& s, Phase phase) const {
    if (s.done || s.stopped || s.running || !s.handle || PhaseOf(s) != phase) return false;
    const RoutineWait& w = s.handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::FixedUpdate:
            return fixedStep_ > s.suspendFixedStep;
        case RoutineWait::Kind::EndOfFrame:
            return pass_ > s.suspendPass;
        case RoutineWait::Kind::Child:
            return false;
        default:
            break;
    }
    // Frame waits never resume in the frame they were made.
    if (Time::frameCount() <= s.suspendFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::Seconds:
            return Time::timeAsDouble() + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Realtime:
            return Time::realtimeAsDouble() + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Until:
            return !w.predicate || w.predicate();
        default:
            return true;
    }
}

// The size is taken before the loop: routines started during the pass have already run to their
// first wait and are not visited. The state is copied because a Start may reallocate the list.
void RoutineScheduler::Run(Phase phase) {
    ++pass_;
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = routines_[i];
        if (Ready(*s, phase)) Resume(s);
    }
    if (dirty_) {
        std::erase_if(routines_, [](const auto& s) { return s->done; });
        dirty_ = false;
    }
}

void InvokeScheduler::Add(Behaviour* owner, const std::string& method, double due, double repeat) {
    // A level's crowd keeps a call or two each pending: room for them from the first one.
    if (entries_.capacity() == 0) entries_.reserve(256);
    entries_.push_back({owner, method, due, repeat, nextOrder_++, false});
}

// A null method matches every pending call of the owner, as in Cancel.
bool InvokeScheduler::IsInvoking(const Behaviour* owner, const std::string* method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && (!method || e.method == *method);
    });
}

// Only marks the entries, since a called method may cancel while Run still holds indices into the
// list.
void InvokeScheduler::Cancel(const Behaviour* owner, const std::string* method) {
    for (Entry& e : entries_)
        if (e.owner == owner && (!method || e.method == *method)) e.cancelled = true;
}

// Calls go out by due time, then in the order they were added. A repeating call runs at most once
// per pass: due at 1.0 with repeat 0.5, a pass at 2.2 calls it once and moves it to 1.5, leaving
// the rest to later passes.
void InvokeScheduler::Run(double now) {
    // Calls added while this pass runs wait for the next one, whatever their delay.
    dueScratch_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].cancelled && entries_[i].due <= now + kTimeEpsilon) dueScratch_.push_back(i);
    std::sort(dueScratch_.begin(), dueScratch_.end(), [this](size_t a, size_t b) {
        const Entry &x = entries_[a], &y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    for (size_t index : dueScratch_) {
        // entries_ may grow during a call: copy what the call needs first.
        Entry& e = entries_[index];
        // A call made earlier in this pass may have cancelled this one.
        if (e.cancelled) continue;
        Behaviour* owner = e.owner;
        std::string method = e.method;
        // Settled before the call, so a one-shot method no longer counts as pending while it runs
        // and can add itself again.
        if (e.repeat > 0)
            e.due += e.repeat;
        else
            e.cancelled = true;
        owner->CallMethod(method);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}
