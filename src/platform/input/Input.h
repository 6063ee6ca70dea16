#pragma once
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/input/KeyCode.h"

// Key and axis state of this frame. Devices (and the scripted input of test runs) feed it at the start of
// the frame; down and up are latched for the whole frame.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);  // without smoothing; scripted values are raw too
    // Code that reads an axis every frame looks its name up once.
    static int AxisId(const std::string& name);
    static float GetAxis(int id);
    static float GetAxisRaw(int id);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition() { return mousePosition_; }  // pixels, origin bottom left
    static Vector2 mouseScrollDelta() { return scroll_; }
    static const std::string& inputString() { return text_; }
    static const std::vector<std::string>& GetJoystickNames() { return joysticks_; }

    // Feeding, by devices and scripts.
    static void Reset();
    static void BeginFrame();
    static void SetKey(KeyCode key, bool down);
    static void SetAxis(const std::string& name, float value);             // a device's value this frame
    static void SetAxis(const std::string& name, float value, float raw);  // smoothed and raw
    static void SetAxis(int id, float value, float raw);
    static void SetScriptedAxis(const std::string& name, float value);  // holds until changed
    static void ClearScriptedAxis(const std::string& name);
    static void SetMousePosition(Vector2 pixels) { mousePosition_ = pixels; }
    static void AddScroll(Vector2 delta) { scroll_ += delta; }
    static void AddText(const std::string& text) { text_ += text; }
    static void SetJoystickNames(std::vector<std::string> names) { joysticks_ = std::move(names); }

private:
    static inline Vector2 mousePosition_;
    static inline Vector2 scroll_;
    static inline std::string text_;
    static inline std::vector<std::string> joysticks_;
};
