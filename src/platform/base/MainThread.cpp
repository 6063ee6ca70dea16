/*
 * Collects functions in a mutex-guarded queue and runs them in posting order.
 */
#include "platform/base/MainThread.h"

#include <mutex>
#include <vector>

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(work));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(queueMutex);
        // Swapping lets the work run without the lock, so it may call Post itself; such work waits
        // for the next call.
        ready.swap(queue);
    }
    for (auto& work : ready) work();
}
