#include "platform/services/FrameQueue.h"

void FrameQueue::Later(std::function<void()> work, int frames) {
    items.push_back({frames < 1 ? 1 : frames, std::move(work)});
}

void FrameQueue::Tick() {
    std::vector<Item> current;
    current.swap(items);
    std::vector<Item> waiting;
    for (auto& item : current) {
        if (--item.frames > 0)
            waiting.push_back(std::move(item));
        else
            item.work();
    }
    // Work queued by the answers just run goes after what was already waiting.
    waiting.insert(waiting.end(), std::make_move_iterator(items.begin()),
                   std::make_move_iterator(items.end()));
    items.swap(waiting);
}
