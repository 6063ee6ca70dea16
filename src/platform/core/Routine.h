#pragma once
#include <coroutine>
#include <functional>
#include <memory>

class Behaviour;
struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, Child };
    Kind kind = Kind::NextFrame;
    double until = 0;                 // Seconds: game time; Realtime: real time
    std::function<bool()> predicate;  // Until
};

// A timed routine: a C++ coroutine the frame resumes when what it awaits has come.
//   Routine Blink() { while (true) { ...; co_await WaitForSeconds(rate); } }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // co_await another routine: it starts at once and the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names a started routine so it can be stopped; empty once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { state_.reset(); }

private:
    friend class Behaviour;
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> state_;
};

template <RoutineWait::Kind K>
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Game time, scaled by the time scale.
inline RoutineAwaiter<RoutineWait::Kind::Seconds> WaitForSeconds(float seconds) {
    return {{RoutineWait::Kind::Seconds, double(seconds), {}}};
}
inline RoutineAwaiter<RoutineWait::Kind::Realtime> WaitForSecondsRealtime(float seconds) {
    return {{RoutineWait::Kind::Realtime, double(seconds), {}}};
}
inline RoutineAwaiter<RoutineWait::Kind::EndOfFrame> WaitForEndOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0, {}}};
}
inline RoutineAwaiter<RoutineWait::Kind::FixedUpdate> WaitForFixedUpdate() {
    return {{RoutineWait::Kind::FixedUpdate, 0, {}}};
}
inline RoutineAwaiter<RoutineWait::Kind::NextFrame> NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, {}}};
}
inline RoutineAwaiter<RoutineWait::Kind::Until> WaitUntil(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0, std::move(predicate)}};
}
inline RoutineAwaiter<RoutineWait::Kind::Until> WaitWhile(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0, [p = std::move(predicate)] { return !p(); }}};
}
