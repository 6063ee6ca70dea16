/*
 * Turns SDL events into the state that Input holds: keys, pointer, scroll, typed text, gamepad
 * names and named axes. The handler added in the constructor passes events to Handle, which
 * applies them at once inside a frame and queues them otherwise. OnInput drains that queue, opens
 * the frame and then works out the axes, which read the keys, pads and scroll just changed;
 * OnEndOfFrame closes the frame again. Pads are kept by SDL instance id for as long as a device is
 * present, while slots outlive them to hold each device's place in the published names.
 */
#include "platform/input/InputDevices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/SdlEvents.h"
#include "platform/runtime/AppHooks.h"
#include "platform/services/Device.h"

// Defined here because the header only forward-declares SDL_Event; the destructor must stay in
// this source too, where the type is complete.
struct InputDevices::Queue {
    std::vector<SDL_Event> events;
};

namespace {
// Every run reads devices, the headless ones too: scripted input and synthetic events share the path.
[[maybe_unused]] const bool registered = [] {
    AppHooks::onStart.push_back([](Engine& engine) { engine.System<InputDevices>(); });
    return true;
}();

float ScreenHeight() {
    // A size that is not known yet falls back to 720, so flipping y and scaling touches still give
    // usable positions.
    int h = Device::ScreenSize().height;
    return float(h > 0 ? h : 720);
}
float ScreenWidth() {
    int w = Device::ScreenSize().width;
    return float(w > 0 ? w : 1280);
}

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, and the clamp
// brings it back to -1.
float Normalised(Sint16 v) { return std::clamp(float(v) / 32767.f, -1.f, 1.f); }

// A field left out means no key. A value that is not a string, or a name that is not known,
// throws, so a typo is reported instead of leaving a dead axis.
KeyCode KeyFromName(const nlohmann::json& entry, const char* field) {
    if (!entry.contains(field)) return KeyCode::None;
    const auto& v = entry[field];
    if (!v.is_string()) throw std::runtime_error(std::string("\"") + field + "\" must be a key name");
    auto key = KeyCodeFromName(v.get<std::string>());
    if (!key) throw std::runtime_error("unknown key \"" + v.get<std::string>() + "\" in \"" + field + "\"");
    return *key;
}

InputDevices::PadAxis PadAxisFromName(const std::string& name) {
    // The position in this list is the PadAxis value, so the order must match the enum. The loop
    // runs up to Count: a new enumerator needs its name here or the loop reads past the end.
    static const char* names[] = {"LeftX",       "LeftY",        "RightX", "RightY",
                                  "TriggerLeft", "TriggerRight", "DpadX",  "DpadY"};
    for (int i = 0; i < int(InputDevices::PadAxis::Count); ++i)
        if (name == names[i]) return InputDevices::PadAxis(i);
    throw std::runtime_error("unknown gamepad axis \"" + name + "\"");
}
}  // namespace

InputDevices::InputDevices() : queued_(std::make_unique<Queue>()) {
    // The first finger is the mouse, here rather than in SDL, so tests and devices take one path.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Scripted keys are latched before the axes are worked out from the keys, as a device's would be.
    if (auto* e = Engine::Current()) e->System<InputScript>();
    // The handler captures this, so the id is kept for the destructor to remove it before the
    // object is gone.
    handler_ = SdlEvents::AddHandler([this](const SDL_Event& e) { Handle(e); });
    auto file = Paths::ContentDir() / "input.json";
    try {
        if (std::filesystem::exists(file))
            LoadAxesFile(file);
        else
            Log::Warning("[INPUT] no " + file.string() + ": named axes read 0");
    } catch (const std::exception& e) {
        // A bad file does not stop construction: LoadAxes stores nothing unless every entry is
        // good, so devices work on with no named axes.
        Log::Error(std::string("[INPUT] ") + e.what());
    }
}

// The handler goes first, so no event can reach Handle while the pads are being closed.
InputDevices::~InputDevices() {
    SdlEvents::RemoveHandler(handler_);
    OnQuit();
}

// May run twice, once on quit and once from the destructor: the handles are nulled after the first
// pass, so the second closes nothing.
void InputDevices::OnQuit() {
    // After SDL has shut down its devices the handles are already gone.
    bool live = SDL_WasInit(SDL_INIT_JOYSTICK) != 0;
    for (auto& [id, pad] : pads_) {
        // The joystick of a mapped controller belongs to the controller and is closed with it;
        // closing both would release it twice.
        if (live && pad.controller)
            SDL_GameControllerClose(pad.controller);
        else if (live && pad.joystick)
            SDL_JoystickClose(pad.joystick);
        pad.controller = nullptr;
        pad.joystick = nullptr;
    }
}

// Both stages put the path before the message and throw std::runtime_error, so a caller has one
// type to catch and sees which file failed.
void InputDevices::LoadAxesFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    try {
        // The prefixes add up from the inside out, as in "<path>: axis 2: unknown type ...".
        LoadAxes(doc);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

void InputDevices::LoadAxes(const nlohmann::json& doc) {
    if (!doc.contains("axes") || !doc["axes"].is_array())
        throw std::runtime_error("expected a list \"axes\"");
    // Filled aside and moved in at the end, so a bad entry leaves the axes that were loaded before
    // untouched.
    std::vector<AxisDef> loaded;
    for (size_t i = 0; i < doc["axes"].size(); ++i) {
        const auto& e = doc["axes"][i];
        try {
            AxisDef a;
            a.name = e.at("name").get<std::string>();
            // An entry without a type is a key axis.
            std::string kind = e.value("type", "keys");
            if (kind == "keys") {
                a.kind = AxisDef::Kind::Keys;
                a.negative = KeyFromName(e, "negative");
                a.positive = KeyFromName(e, "positive");
                a.altNegative = KeyFromName(e, "altNegative");
                a.altPositive = KeyFromName(e, "altPositive");
            } else if (kind == "gamepad") {
                a.kind = AxisDef::Kind::Gamepad;
                a.axis = PadAxisFromName(e.at("axis").get<std::string>());
                // A stick rarely rests at exactly 0, so its dead zone is far wider than the 0.001
                // of a key axis.
                a.dead = 0.19f;
                a.sensitivity = 1;
            } else if (kind == "wheel") {
                a.kind = AxisDef::Kind::Wheel;
                a.sensitivity = 0.1f;
            } else {
                throw std::runtime_error("unknown type \"" + kind + "\" (keys, gamepad, wheel)");
            }
            // The kind has set its own defaults by now, so a field left out keeps them: without
            // "dead" a gamepad entry has 0.19, and without "sensitivity" a wheel entry has 0.1.
            // These reads must stay after the choice of kind.
            a.gravity = e.value("gravity", a.gravity);
            a.sensitivity = e.value("sensitivity", a.sensitivity);
            a.dead = e.value("dead", a.dead);
            a.snap = e.value("snap", a.snap);
            a.invert = e.value("invert", a.invert);
            loaded.push_back(a);
        } catch (const nlohmann::json::exception& ex) {
            // The json exceptions do not derive from std::runtime_error, so they need a handler of
            // their own to get the entry's index.
            throw std::runtime_error("axis " + std::to_string(i) + ": " + ex.what());
        } catch (const std::runtime_error& ex) {
            throw std::runtime_error("axis " + std::to_string(i) + ": " + ex.what());
        }
    }
    axes_ = std::move(loaded);
    // smoothed_ runs parallel to axes_ and is resized with it; each key axis starts again from 0.
    smoothed_.assign(axes_.size(), 0.f);
}

KeyCode InputDevices::KeyFromSdl(int sym) {
    // SDL gives keys that have a character their ASCII code, and KeyCode uses the same numbers, so
    // 97 (a) is cast as it is. Numbers without a KeyCode name become None. Other SDL keys have
    // codes far above 127 and go through the switch.
    if (sym >= 8 && sym <= 127) {
        KeyCode k = KeyCode(sym);
        return KeyCodeName(k).empty() ? KeyCode::None : k;
    }
    switch (sym) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_1:
            return KeyCode::Keypad1;
        case SDLK_KP_2:
            return KeyCode::Keypad2;
        case SDLK_KP_3:
            return KeyCode::Keypad3;
        case SDLK_KP_4:
            return KeyCode::Keypad4;
        case SDLK_KP_5:
            return KeyCode::Keypad5;
        case SDLK_KP_6:
            return KeyCode::Keypad6;
        case SDLK_KP_7:
            return KeyCode::Keypad7;
        case SDLK_KP_8:
            return KeyCode::Keypad8;
        case SDLK_KP_9:
            return KeyCode::Keypad9;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_F4:
            return KeyCode::F4;
        case SDLK_F5:
            return KeyCode::F5;
        case SDLK_F6:
            return KeyCode::F6;
        case SDLK_F7:
            return KeyCode::F7;
        case SDLK_F8:
            return KeyCode::F8;
        case SDLK_F9:
            return KeyCode::F9;
        case SDLK_F10:
            return KeyCode::F10;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_F13:
            return KeyCode::F13;
        case SDLK_F14:
            return KeyCode::F14;
        case SDLK_F15:
            return KeyCode::F15;
        case SDLK_NUMLOCKCLEAR:
            return KeyCode::Numlock;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_CLEAR:
            return KeyCode::Clear;
        default:
            return KeyCode::None;
    }
}

// SDL's own order differs, so the number cannot be passed through: its left shoulder is 9 and
// becomes 4 here. Results stay below 20, the number of buttons a Pad holds.
int InputDevices::PadButtonIndex(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return 10;
        case SDL_CONTROLLER_BUTTON_MISC1:
            return 11;
        case SDL_CONTROLLER_BUTTON_PADDLE1:
            return 12;
        case SDL_CONTROLLER_BUTTON_PADDLE2:
            return 13;
        case SDL_CONTROLLER_BUTTON_PADDLE3:
            return 14;
        case SDL_CONTROLLER_BUTTON_PADDLE4:
            return 15;
        case SDL_CONTROLLER_BUTTON_TOUCHPAD:
            return 16;
        default:
            // SetPadButton drops -1, so an unknown button has no effect.
            return -1;
    }
}

// The queue keeps the order of arrival, so a key pressed and released between two frames is
// applied as a press and then a release in the next.
void InputDevices::Handle(const SDL_Event& e) {
    // Down and up are latched per frame, so what arrives between frames waits for the next one.
    if (inFrame_)
        Apply(e);
    else
        queued_->events.push_back(e);
}

void InputDevices::OnInput() {
    // Touches that ended last frame are gone; the ones still held are no longer new.
    std::erase_if(touches_, [](const Touch& t) { return t.ended; });
    // This has to come before the queue is drained: a finger that went down since the last frame
    // is added below, and its began flag must last through this frame.
    for (auto& t : touches_) t.began = false;

    // Tried on the first frame that finds video running. The flag is set before the attempt, so a
    // failure is logged once and not on every frame.
    if (!triedControllers_ && SDL_WasInit(SDL_INIT_VIDEO)) {
        triedControllers_ = true;
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Warning(std::string("[INPUT] no gamepads: ") + SDL_GetError());
    }
    // The list is taken out of the queue before it is walked. inFrame_ is still false here, so an
    // event arriving meanwhile goes into the emptied queue and cannot disturb the loop.
    auto pending = std::move(queued_->events);
    queued_->events.clear();
    for (const auto& e : pending) Apply(e);
    inFrame_ = true;
    // Axes are worked out once a frame: an event applied later in this frame changes its key at
    // once, but a named axis follows only in the next.
    UpdateAxes();
}

// From here until OnInput has drained the queue again, Handle stores events instead of applying
// them.
void InputDevices::OnEndOfFrame() { inFrame_ = false; }

void InputDevices::Apply(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            ApplyKeyboard(e);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            ApplyMouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ApplyTouch(e);
            break;
        // The joystick and controller forms of these events keep `which` in the same place, so
        // jdevice serves both. For an added device it is a device index, for a removed one an
        // instance id, hence the different parameters of Open and Close.
        case SDL_JOYDEVICEADDED:
        case SDL_CONTROLLERDEVICEADDED:
            Open(e.jdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.jdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            ApplyController(e);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYAXISMOTION:
        case SDL_JOYHATMOTION:
            ApplyJoystick(e);
            break;
        default:
            break;
    }
}

void InputDevices::ApplyKeyboard(const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) {
        Input::AddText(e.text.text);
        return;
    }
    // A held key sends further key-downs marked as repeats; only the first is a press.
    if (e.key.repeat) return;
    Input::SetKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
}

void InputDevices::ApplyMouse(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // SDL counts y from the top and Input from the bottom: at a height of 720, y 100
            // becomes 620.
            Input::SetMousePosition({float(e.motion.x), ScreenHeight() - float(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches already act as the mouse through ApplyTouch; SDL's synthesised copies would double
            // them.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // Set before the button, so the press is seen at the place where it happened even if
            // no motion event came first.
            Input::SetMousePosition({float(e.button.x), ScreenHeight() - float(e.button.y)});
            // SDL numbers the buttons left, middle, right, but here right is 1 and middle is 2, so
            // subtracting one would swap them.
            int index = -1;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    index = 0;
                    break;
                case SDL_BUTTON_RIGHT:
                    index = 1;
                    break;
                case SDL_BUTTON_MIDDLE:
                    index = 2;
                    break;
                case SDL_BUTTON_X1:
                    index = 3;
                    break;
                case SDL_BUTTON_X2:
                    index = 4;
                    break;
                default:
                    break;
            }
            // Counts on the mouse key codes following one another from Mouse0: the right button is
            // Mouse0 + 1. Unlisted buttons stay at -1 and are ignored.
            if (index >= 0)
                Input::SetKey(KeyCode(int(KeyCode::Mouse0) + index), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With a flipped wheel SDL reports the opposite sign; multiplying by -1 restores the
            // usual direction.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Input::AddScroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            break;
        }
        default:
            break;
    }
}

void InputDevices::ApplyTouch(const SDL_Event& e) {
    // Finger positions run from 0 to 1 from the top left. On a 1280 by 720 screen, (0.25, 0.25)
    // becomes (320, 540).
    Vector2 p{e.tfinger.x * ScreenWidth(), (1 - e.tfinger.y) * ScreenHeight()};
    long long id = (long long)e.tfinger.fingerId;
    // Ended touches are passed over: a finger id used again within the same frame starts a new
    // entry and leaves the ended one readable.
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [id](const Touch& t) { return t.id == id && !t.ended; });
    if (it == touches_.end()) {
        // A release of a finger that is not listed has nothing to end, whereas a motion of one
        // starts a touch as a press would.
        if (e.type == SDL_FINGERUP) return;
        touches_.push_back({id, p, true, false});
        if (primaryFinger_ < 0) {
            primaryFinger_ = id;
            Input::SetMousePosition(p);
            Input::SetKey(KeyCode::Mouse0, true);
        }
        return;
    }
    it->position = p;
    // The entry stays in the list, so a tap that starts and ends within one frame shows both began
    // and ended.
    if (e.type == SDL_FINGERUP) it->ended = true;
    if (id == primaryFinger_) {
        Input::SetMousePosition(p);
        if (e.type == SDL_FINGERUP) {
            Input::SetKey(KeyCode::Mouse0, false);
            // Fingers still down do not take over as the mouse. With 5 and 6 held and 5 lifted,
            // Mouse0 goes up and stays up until a new touch begins.
            primaryFinger_ = -1;
        }
    }
}

void InputDevices::ApplyController(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        Pad& pad = PadOf(e.caxis.which);
        float v = Normalised(e.caxis.value);
        switch (e.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX:
                pad.axes[int(PadAxis::LeftX)] = v;
                break;
            case SDL_CONTROLLER_AXIS_LEFTY:
                // SDL's stick y grows downwards, so it is negated: a stick pushed fully up reports
                // -32768 and is stored as 1.
                pad.axes[int(PadAxis::LeftY)] = -v;
                break;  // up is positive
            case SDL_CONTROLLER_AXIS_RIGHTX:
                pad.axes[int(PadAxis::RightX)] = v;
                break;
            case SDL_CONTROLLER_AXIS_RIGHTY:
                pad.axes[int(PadAxis::RightY)] = -v;
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                // Triggers rest at 0 and only go up, so they fill 0 to 1 and keep their sign.
                pad.axes[int(PadAxis::TriggerLeft)] = v;
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                pad.axes[int(PadAxis::TriggerRight)] = v;
                break;
            default:
                break;
        }
        return;
    }
    bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    Pad& pad = PadOf(e.cbutton.which);
    switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            pad.dpad[0] = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            pad.dpad[1] = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            pad.dpad[2] = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            pad.dpad[3] = down;
            break;
        default:
            // Returns here, so the d-pad axes below are worked out only after one of their four
            // flags has changed.
            SetPadButton(e.cbutton.which, PadButtonIndex(e.cbutton.button), down);
            return;
    }
    // The d-pad is read as the axes "GP X" and "GP Y", not as buttons.
    pad.axes[int(PadAxis::DpadY)] = float(pad.dpad[0]) - float(pad.dpad[1]);
    // Both axes come from the flags and not from the event alone: with left and right held the
    // axis is 0, and letting go of right gives -1, not 0.
    pad.axes[int(PadAxis::DpadX)] = float(pad.dpad[3]) - float(pad.dpad[2]);
}

// A mapped controller reports its joystick events too; only unmapped devices are read through them.
void InputDevices::ApplyJoystick(const SDL_Event& e) {
    switch (e.type) {
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (PadOf(e.jbutton.which).controller) break;
            // Raw buttons from 20 up have no place in the bitset; -1 makes SetPadButton drop them.
            SetPadButton(e.jbutton.which, e.jbutton.button < 20 ? e.jbutton.button : -1,
                         e.type == SDL_JOYBUTTONDOWN);
            break;
        case SDL_JOYAXISMOTION: {
            Pad& pad = PadOf(e.jaxis.which);
            if (pad.controller) break;
            float v = Normalised(e.jaxis.value);
            // Without a mapping the raw axis number is all there is to go by; axes above 3 are
            // ignored.
            if (e.jaxis.axis == 0) pad.axes[int(PadAxis::LeftX)] = v;
            if (e.jaxis.axis == 1) pad.axes[int(PadAxis::LeftY)] = -v;
            if (e.jaxis.axis == 2) pad.axes[int(PadAxis::RightX)] = v;
            if (e.jaxis.axis == 3) pad.axes[int(PadAxis::RightY)] = -v;
            break;
        }
        case SDL_JOYHATMOTION: {
            Pad& pad = PadOf(e.jhat.which);
            if (pad.controller || e.jhat.hat != 0) break;
            // The hat value is a set of direction bits, so a diagonal sets both axes: right and up
            // together give (1, 1).
            Uint8 h = e.jhat.value;
            pad.axes[int(PadAxis::DpadX)] = float(bool(h & SDL_HAT_RIGHT)) - float(bool(h & SDL_HAT_LEFT));
            pad.axes[int(PadAxis::DpadY)] = float(bool(h & SDL_HAT_UP)) - float(bool(h & SDL_HAT_DOWN));
            break;
        }
        default:
            break;
    }
}

// Adds an empty pad for an id not seen before, without handles and with slot -1. An event that
// comes ahead of the device's announcement keeps its state there, and Open fills in the rest.
InputDevices::Pad& InputDevices::PadOf(int instance) { return pads_[instance]; }

void InputDevices::Open(int deviceIndex) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
    // The device index shifts as devices come and go, so it is used only within this call; the
    // instance id is what later events carry.
    SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (instance < 0) return;
    // An entry without a handle does not count as open: it may have been added by PadOf from an
    // early event.
    if (auto it = pads_.find(instance); it != pads_.end() && (it->second.controller || it->second.joystick))
        return;  // the joystick and controller announcements of one device
    Pad& pad = pads_[instance];
    std::string name;
    if (SDL_IsGameController(deviceIndex)) {
        pad.controller = SDL_GameControllerOpen(deviceIndex);
        if (pad.controller) {
            pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
            const char* n = SDL_GameControllerName(pad.controller);
            name = n ? n : "";
        }
    }
    // Reached by devices without a mapping and by controllers that failed to open, which are then
    // tried as plain joysticks.
    if (!pad.joystick) {
        pad.joystick = SDL_JoystickOpen(deviceIndex);
        if (!pad.joystick) {
            Log::Warning(std::string("[INPUT] cannot open a gamepad: ") + SDL_GetError());
            // Without this the entry would stay behind as an empty pad for a device that never
            // opened.
            pads_.erase(instance);
            return;
        }
        const char* n = SDL_JoystickName(pad.joystick);
        name = n ? n : "";
    }
    char guid[64] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(pad.joystick), guid, sizeof guid);
    // The same model unplugged and plugged in again takes its old place, so bindings by index hold.
    int slot = -1;
    // Only free places are compared, so two pads of one model in use together get a place each. If
    // both were unplugged, the first to return takes the lower one.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].connected && slots_[i].guid == guid) {
            slot = int(i);
            break;
        }
    if (slot < 0) {
        slot = int(slots_.size());
        slots_.push_back({});
    }
    slots_[size_t(slot)] = {guid, name, true};
    pad.slot = slot;
    Log::Info("[INPUT] gamepad connected: " + name + (pad.controller ? "" : " (as a joystick)"));
    PublishNames();
}

// One unplugged device is announced twice, as a joystick and as a controller; the second call
// finds no entry and returns.
void InputDevices::Close(int instance) {
    auto it = pads_.find(instance);
    if (it == pads_.end()) return;
    // Copied and erased before the buttons are refreshed, because RefreshButton looks through
    // pads_: with the pad still in it, a button held at the moment of unplugging would stay down.
    Pad pad = it->second;
    pads_.erase(it);
    if (pad.controller)
        SDL_GameControllerClose(pad.controller);
    else if (pad.joystick)
        SDL_JoystickClose(pad.joystick);
    for (int i = 0; i < 20; ++i)
        if (pad.buttons[size_t(i)]) RefreshButton(i);
    // The slot is -1 for a pad that was added by an event but never opened.
    if (pad.slot >= 0 && size_t(pad.slot) < slots_.size()) {
        // The slot itself stays, with its GUID, so that Open can find it again and later slots
        // keep their index.
        slots_[size_t(pad.slot)].connected = false;
        Log::Info("[INPUT] gamepad disconnected: " + slots_[size_t(pad.slot)].name);
    }
    PublishNames();
}

void InputDevices::SetPadButton(int instance, int index, bool down) {
    // Takes the -1 that PadButtonIndex and ApplyJoystick give for buttons without a place.
    if (index < 0 || index >= 20) return;
    PadOf(instance).buttons[size_t(index)] = down;
    RefreshButton(index);
}

// All pads share one key for each button number, so it is down while at least one of them holds
// it: releasing A on one pad leaves it down if another still presses A.
void InputDevices::RefreshButton(int index) {
    bool any = false;
    for (const auto& [id, pad] : pads_) any = any || pad.buttons[size_t(index)];
    Input::SetKey(JoystickButton(index), any);
}

void InputDevices::PublishNames() {
    std::vector<std::string> names;
    for (const auto& s : slots_) names.push_back(s.connected ? s.name : "");
    Input::SetJoystickNames(std::move(names));
}

// Compares by distance from 0 but returns the signed value: -0.8 and 0.5 give -0.8. With no pads,
// or all at rest, the result is 0.
float InputDevices::PadAxisValue(PadAxis axis) const {
    float best = 0;
    for (const auto& [id, pad] : pads_) {
        float v = pad.axes[int(axis)];
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

void InputDevices::UpdateAxes() {
    // Unscaled time, so key axes go on moving at the same speed when game time is slowed or
    // stopped.
    float dt = Time::unscaledDeltaTime();
    for (Combined& c : combined_) c = {};
    for (size_t i = 0; i < axes_.size(); ++i) {
        AxisDef& a = axes_[i];
        // The id is looked up once for each loaded entry and kept; LoadAxes brings in new entries
        // at -1, so they are looked up afresh.
        if (a.id < 0) a.id = Input::AxisId(a.name);
        float value = 0, raw = 0;
        switch (a.kind) {
            case AxisDef::Kind::Keys: {
                auto held = [](KeyCode k) { return k != KeyCode::None && Input::GetKey(k); };
                // Keys of both directions held together cancel to 0, and the axis then falls back
                // by gravity.
                float target = float(held(a.positive) || held(a.altPositive)) -
                               float(held(a.negative) || held(a.altNegative));
                float& s = smoothed_[i];
                if (target != 0) {
                    // At 0.6 with the negative key pressed, s drops to 0 and heads down in the
                    // same step; without snap it would first have to come down from 0.6.
                    if (a.snap && s * target < 0) s = 0;
                    // At sensitivity 3 and a frame of 0.02 s the step is 0.06, so full deflection
                    // takes a third of a second; min and max stop it from passing the target.
                    s = target > 0 ? std::min(target, s + a.sensitivity * dt)
                                   : std::max(target, s - a.sensitivity * dt);
                } else {
                    s = s > 0 ? std::max(0.f, s - a.gravity * dt) : std::min(0.f, s + a.gravity * dt);
                }
                // The dead zone cuts only what is handed out. s itself keeps its small value, so
                // slow movement out of 0 still builds up.
                value = std::fabs(s) < a.dead ? 0 : s;
                raw = target;
                break;
            }
            case AxisDef::Kind::Gamepad: {
                float v = PadAxisValue(a.axis);
                float m = std::fabs(v);
                // Counting from the edge of the dead zone avoids a jump there: with dead 0.19,
                // -0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and copysign makes it -0.5.
                value = m <= a.dead ? 0 : std::copysign(std::min(1.f, (m - a.dead) / (1 - a.dead)), v);
                value *= a.sensitivity;
                raw = value;
                break;
            }
            case AxisDef::Kind::Wheel:
                value = raw = Input::mouseScrollDelta().y * a.sensitivity;
                break;
        }
        // Turned only on the way out, so the smoothing above works in the direction of the keys.
        if (a.invert) {
            value = -value;
            raw = -raw;
        }
        if (size_t(a.id) >= combined_.size()) combined_.resize(size_t(a.id) + 1);
        Combined& c = combined_[size_t(a.id)];
        if (!c.set) {
            // The first entry of a name is taken even at 0, which lets an axis at rest be written
            // as 0.
            c = {value, raw, true};
        } else {
            // value and raw are chosen separately and may come from different entries: a key just
            // pressed (0.06, raw 1) and a stick at 0.5 give 0.5 with raw 1.
            if (std::fabs(value) > std::fabs(c.value)) c.value = value;
            if (std::fabs(raw) > std::fabs(c.raw)) c.raw = raw;
        }
    }
    // Ids that no entry used this frame are gaps in the list and are left alone in Input.
    for (size_t id = 0; id < combined_.size(); ++id)
        if (combined_[id].set) Input::SetAxis(int(id), combined_[id].value, combined_[id].raw);
}
