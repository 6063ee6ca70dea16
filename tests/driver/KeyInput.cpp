/*
 * Turns a driver's choices into key presses and releases, remembering the held move key and the
 * frames left of each timed hold so that each can be let go again.
 */
#include "KeyInput.h"

#include <algorithm>

void KeyInput::Move(float side) {
    const char* key = side > 0 ? "D" : side < 0 ? "A" : nullptr;
    // Comparing pointers is enough: held_ is only ever set from the literals chosen above, and
    // staying on the same key sends no new press.
    if (held_ == key) return;
    if (held_) game_.Release(held_);
    if (key) game_.Press(key);
    held_ = key;
}

void KeyInput::Hold(const std::string& key, int frames) {
    if (frames <= 0) return;
    for (TimedHold& h : holds_)
        if (h.key == key) {
            h.framesLeft = frames;
            return;
        }
    game_.Press(key);
    holds_.push_back({key, frames});
}

void KeyInput::Step() {
    game_.Step();
    for (TimedHold& h : holds_)
        if (--h.framesLeft == 0) game_.Release(h.key);
    std::erase_if(holds_, [](const TimedHold& h) { return h.framesLeft <= 0; });
}

void KeyInput::ReleaseAll() {
    Move(0);
    for (const TimedHold& h : holds_) game_.Release(h.key);
    holds_.clear();
}

bool KeyInput::holding(const std::string& key) const {
    if (held_ && key == held_) return true;
    return std::any_of(holds_.begin(), holds_.end(), [&](const TimedHold& h) { return h.key == key; });
}
