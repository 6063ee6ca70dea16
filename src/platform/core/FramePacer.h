#pragma once
#include <chrono>

// Keeps the desktop loop at the frame-rate target when the display does not pace it. Each frame's deadline
// follows the last one, so a sleep that wakes late is made up by the next frame instead of drifting, and a
// loop that fell far behind (a long load) starts afresh rather than racing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static Clock::duration Period(int fps);  // fps <= 0: the desktop's default of 60

    // How long to wait after a frame ending at `now`, for a loop at `fps` frames a second.
    Clock::duration Wait(Clock::time_point now, int fps);
    void Reset() { started_ = false; }

private:
    Clock::time_point deadline_{};
    bool started_ = false;
};
