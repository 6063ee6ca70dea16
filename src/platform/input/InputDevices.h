#pragma once
#include <bitset>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/EngineSystem.h"
#include "platform/input/KeyCode.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Joystick;

// Keyboard, mouse, touch and gamepads read from SDL's events, and the named axes of data/input.json, fed
// into Input at the start of every frame.
//
// Gamepads: buttons by the numbering the game's bindings use (A 0, B 1, X 2, Y 3, left shoulder 4, right
// shoulder 5, Back 6, Start 7, left stick 8, right stick 9, Guide 10). The d-pad is not a button: it is the
// axes "GP X" and "GP Y" (right and up positive), as the game's gamepad code reads it. A device without a
// controller mapping still works as a joystick: raw buttons 0..19, axes 0/1 as the left stick, hat 0 as
// the d-pad. A device that comes back with the same GUID takes its old place in GetJoystickNames; a place
// left by an unplugged device holds "".
//
// Touch: every finger is listed in touches(); the first one down also acts as the mouse (Mouse0 and the
// mouse position), so menus answer taps the way they answer clicks.
//
// Axes: a key axis moves towards its target by `sensitivity` a second and back to 0 by `gravity`, jumping
// to 0 first when reversed (`snap`); GetAxisRaw gives -1, 0 or 1. A gamepad axis is its value past the
// dead zone, rescaled to reach 1 at the end, raw and smoothed alike. Several entries of one name: the one
// farthest from 0 wins.
class InputDevices : public EngineSystem {
public:
    enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, DpadX, DpadY, Count };

    struct AxisDef {
        std::string name;
        enum class Kind { Keys, Gamepad, Wheel } kind = Kind::Keys;
        KeyCode negative = KeyCode::None, positive = KeyCode::None;
        KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
        PadAxis axis = PadAxis::LeftX;
        float gravity = 3, sensitivity = 3, dead = 0.001f;
        bool snap = true, invert = false;
        int id = -1;  // Input's id of the name
    };

    struct Touch {
        long long id = 0;
        Vector2 position;  // pixels, origin bottom left, as Input::mousePosition
        bool began = false, ended = false;
    };

    InputDevices();
    ~InputDevices() override;

    // Replaces the axes; throws std::runtime_error naming the entry for a bad one.
    void LoadAxes(const nlohmann::json& doc);
    void LoadAxesFile(const std::filesystem::path& file);
    const std::vector<AxisDef>& axes() const { return axes_; }

    // Touches of this frame; ended ones are dropped at the next frame.
    const std::vector<Touch>& touches() const { return touches_; }
    float PadAxisValue(PadAxis axis) const;  // the largest of the connected pads

    static KeyCode KeyFromSdl(int sdlKeycode);
    static int PadButtonIndex(int sdlControllerButton);  // -1 for the d-pad and unknown buttons

    void OnInput() override;
    void OnEndOfFrame() override;
    void OnQuit() override;

private:
    struct Pad {
        int slot = -1;
        _SDL_GameController* controller = nullptr;
        _SDL_Joystick* joystick = nullptr;
        std::bitset<20> buttons;
        float axes[int(PadAxis::Count)] = {};
        bool dpad[4] = {};  // up, down, left, right of a mapped controller
    };
    struct Slot {
        std::string guid, name;
        bool connected = false;
    };

    void Handle(const SDL_Event& e);
    // One event into Input, by the device it came from.
    void Apply(const SDL_Event& e);
    void ApplyKeyboard(const SDL_Event& e);
    void ApplyMouse(const SDL_Event& e);
    void ApplyTouch(const SDL_Event& e);
    void ApplyController(const SDL_Event& e);
    void ApplyJoystick(const SDL_Event& e);
    void Open(int deviceIndex);
    void Close(int instance);
    Pad& PadOf(int instance);
    void SetPadButton(int instance, int index, bool down);
    void RefreshButton(int index);
    void PublishNames();
    void UpdateAxes();

    int handler_ = 0;
    bool inFrame_ = false;
    bool triedControllers_ = false;
    struct Queue;
    std::unique_ptr<Queue> queued_;  // events that arrived between frames
    std::vector<AxisDef> axes_;
    std::vector<float> smoothed_;  // by axis entry
    struct Combined {
        float value = 0, raw = 0;
        bool set = false;
    };
    std::vector<Combined> combined_;  // by Input's axis id, reused every frame
    std::map<int, Pad> pads_;         // by SDL instance id
    std::vector<Slot> slots_;
    std::vector<Touch> touches_;
    long long primaryFinger_ = -1;  // the touch that acts as the left mouse button
};
