#pragma once
#include <string>

#include "TestGame.h"

// The keys a player's hands hold from frame to frame: one move key at most, the jump key for a number of
// frames, taps. A driver chooses the keys each frame from what it reads, then steps the game through here,
// so the timed holds run out on their own.
class KeyInput {
public:
    explicit KeyInput(TestGame& game) : game_(game) {}

    // Holds the move key toward `side` (+1 right, -1 left); 0 lets go of it.
    void Move(float side);
    // Holds the jump key for `frames` frames from the next one; a longer hold jumps higher.
    void Jump(int frames);
    void Tap(const std::string& key) { game_.Tap(key); }
    void Strike() { Tap(strikeKey); }
    // A tap of the move key toward `side`: the hero turns that way.
    void Face(float side) { Tap(side > 0 ? "D" : "A"); }

    // One frame of the game, with the jump key let go once its hold is over.
    void Step();
    // Lets go of every key still held.
    void ReleaseAll();

    bool jumping() const { return jumpHeld_ > 0; }
    float moving() const { return held_ ? (*held_ == 'D' ? 1.f : -1.f) : 0.f; }

    const char* strikeKey = "J";

private:
    TestGame& game_;
    const char* held_ = nullptr;
    int jumpHeld_ = 0;
};
