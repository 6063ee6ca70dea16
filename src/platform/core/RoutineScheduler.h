/*
 * Declares the two schedulers that resume routines and make delayed calls, with the state they
 * keep. The routine list owns each RoutineState, while a RoutineHandle holds it weakly. Both
 * schedulers keep raw owner pointers, so an owner's routines and calls must be stopped or
 * cancelled before it is destroyed.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

struct RoutineState {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    // Weak, because the parent holds its child strongly and two strong links would keep both
    // alive.
    std::weak_ptr<RoutineState> parent;   // resumed when this one ends
    std::shared_ptr<RoutineState> child;  // what this one awaits
    // Counters at the last suspension, compared by Ready so that a routine does not resume twice
    // at one point.
    std::int64_t suspendFrame = 0;
    std::int64_t suspendFixedStep = 0;
    std::int64_t suspendPass = 0;
    bool running = false;
    bool done = false;
    bool stopped = false;
};

// Resumes routines at their points of the frame.
class RoutineScheduler {
public:
    enum class Phase { FixedUpdate, Update, EndOfFrame };

    ~RoutineScheduler();
    std::shared_ptr<RoutineState> Start(Behaviour* owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(const Behaviour* owner);
    void Run(Phase phase);
    // Must be called before the Run of that step, or FixedUpdate waits stay unready.
    void OnFixedStep() { ++fixedStep_; }
    size_t count() const { return routines_.size(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void AfterResume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    static Phase PhaseOf(const RoutineState& state);
    bool Ready(const RoutineState& state, Phase phase) const;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::int64_t fixedStep_ = 0;
    // Counts every Run, whatever its phase.
    std::int64_t pass_ = 0;
    bool dirty_ = false;
};

// Delayed calls by name.
class InvokeScheduler {
public:
    void Add(Behaviour* owner, const std::string& method, double due, double repeat);
    bool IsInvoking(const Behaviour* owner, const std::string* method) const;
    void Cancel(const Behaviour* owner, const std::string* method);
    void Run(double now);
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        Behaviour* owner;
        std::string method;
        double due;
        double repeat;
        std::uint64_t order;
        bool cancelled;
    };
    std::vector<Entry> entries_;
    // Indices into entries_, kept between passes to reuse the memory; a called method must not
    // enter Run again.
    std::vector<size_t> dueScratch_;
    std::uint64_t nextOrder_ = 0;
};
