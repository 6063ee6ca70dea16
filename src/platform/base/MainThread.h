#pragma once
#include <functional>

// Hands work from worker threads to the game's main thread; the frame runs it with the delayed calls.
class MainThread {
public:
    static void Post(std::function<void()> work);  // any thread
    static void RunPending();                      // main thread only; runs what was posted before the call
};
