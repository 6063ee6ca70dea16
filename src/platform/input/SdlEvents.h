#pragma once
#include <functional>

union SDL_Event;

// The window pumps SDL's event queue once a frame (step 1) and hands every event to these handlers:
// input devices, the interface toolkit, the window itself.
class SdlEvents {
public:
    using Handler = std::function<void(const SDL_Event&)>;
    static int AddHandler(Handler handler);
    static void RemoveHandler(int id);
    static void Dispatch(const SDL_Event& event);  // tests feed synthetic events through this
};
