#pragma once
#include <functional>
#include <vector>

// Answers of the local services arrive a few frames after the call, as the phone's services' do; the game
// must never rely on an answer arriving inside the call.
class FrameQueue {
public:
    void Later(std::function<void()> work, int frames = 1);
    void Tick();  // runs what has come due; work queued while it runs waits for a later tick
    void Clear() { items.clear(); }
    bool empty() const { return items.empty(); }

private:
    struct Item {
        int frames;
        std::function<void()> work;
    };
    std::vector<Item> items;
};
