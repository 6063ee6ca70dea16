#pragma once
// Synthetic SDL events, as the devices would send them, for tests that drive input through SdlEvents.
#include <SDL.h>

#include <cmath>

namespace SdlTestEvents {

inline SDL_Event Key(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    return e;
}

inline SDL_Event PadButton(SDL_GameControllerButton button, bool down, int which = 1) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = which;
    e.cbutton.button = Uint8(button);
    return e;
}

// `value` from -1 to 1; SDL's y axes grow downwards.
inline SDL_Event PadAxis(SDL_GameControllerAxis axis, float value, int which = 1) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = Sint16(std::lround(value * 32767));
    return e;
}

// A motion or button event at window pixels, y counted from the top.
inline SDL_Event Mouse(Uint32 type, int x, int yDown, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = yDown;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = yDown;
    }
    return e;
}

// A touch at a fraction of the screen, y counted from the top.
inline SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float yDown) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = yDown;
    return e;
}

}  // namespace SdlTestEvents
