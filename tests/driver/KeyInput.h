#pragma once
#include <string>
#include <vector>

#include "TestGame.h"

// The keys a player's hands hold from frame to frame: one move key at most, other keys for a number of
// frames (the jump, a throw), taps. A driver chooses the keys each frame from what it reads, then steps
// the game through here, so the timed holds run out on their own.
class KeyInput {
public:
    explicit KeyInput(TestGame& game) : game_(game) {}

    // Holds the move key toward `side` (+1 right, -1 left); 0 lets go of it.
    void Move(float side);
    // Holds `key` for `frames` frames from the next one; a hold of a key already held starts anew.
    void Hold(const std::string& key, int frames);
    // The jump key held for `frames` frames: a longer hold jumps higher.
    void Jump(int frames) { Hold(jumpKey, frames); }
    void Tap(const std::string& key) { game_.Tap(key); }
    void Strike() { Tap(strikeKey); }
    // A tap of the move key toward `side`: the hero turns that way.
    void Face(float side) { Tap(side > 0 ? "D" : "A"); }

    // One frame of the game; the timed holds that are over let go.
    void Step();
    // Lets go of every key still held.
    void ReleaseAll();

    bool holding(const std::string& key) const;
    bool jumping() const { return holding(jumpKey); }
    // +1 while the right key is held, -1 the left, 0 neither.
    float moving() const { return held_ ? (*held_ == 'D' ? 1.f : -1.f) : 0.f; }

    std::string strikeKey = "J";
    std::string jumpKey = "Space";

private:
    struct TimedHold {
        std::string key;
        int framesLeft;
    };
    TestGame& game_;
    const char* held_ = nullptr;
    std::vector<TimedHold> holds_;
};
