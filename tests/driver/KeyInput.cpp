#include "KeyInput.h"

void KeyInput::Move(float side) {
    const char* key = side > 0 ? "D" : side < 0 ? "A" : nullptr;
    if (held_ == key) return;
    if (held_) game_.Release(held_);
    if (key) game_.Press(key);
    held_ = key;
}

void KeyInput::Jump(int frames) {
    if (frames <= 0) return;
    game_.Press("Space");
    jumpHeld_ = frames;
}

void KeyInput::Step() {
    game_.Step();
    if (jumpHeld_ > 0 && --jumpHeld_ == 0) game_.Release("Space");
}

void KeyInput::ReleaseAll() {
    Move(0);
    if (jumpHeld_ > 0) game_.Release("Space");
    jumpHeld_ = 0;
}
