#pragma once

// A one-way notice from gameplay to whatever screen shows it. One listener: the screen that draws it
// connects its static operation; with none connected the notice is dropped, as with the screen absent.
template <class... A>
class LevelSignal {
public:
    using Slot = void (*)(A...);

    constexpr LevelSignal() = default;
    void Connect(Slot slot) { slot_ = slot; }
    void Disconnect(Slot slot) {
        if (slot_ == slot) slot_ = nullptr;
    }
    void operator()(A... args) const {
        if (slot_) slot_(args...);
    }

private:
    Slot slot_ = nullptr;
};
