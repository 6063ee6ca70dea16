/*
 * Turns a frame-rate target into a sleep length by moving one stored deadline on by a period per
 * call.
 */
#include "platform/core/FramePacer.h"

FramePacer::Clock::duration FramePacer::Period(int fps) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
}

FramePacer::Clock::duration FramePacer::Wait(Clock::time_point now, int fps) {
    const Clock::duration period = Period(fps);
    // At 60 fps, being over about 67 ms late restarts the schedule from now.
    if (!started_ || now - deadline_ > 4 * period) {
        started_ = true;
        deadline_ = now;
    }
    deadline_ += period;
    return deadline_ > now ? deadline_ - now : Clock::duration::zero();
}
