#include "platform/input/Input.h"

#include <array>
#include <bitset>
#include <map>
#include <unordered_map>

namespace {
std::bitset<kKeyCodeCount> held, down, up;
std::map<std::string, float, std::less<>> deviceAxes;
std::map<std::string, float, std::less<>> scriptedAxes;
std::map<std::string, float, std::less<>> rawAxes;

bool Valid(KeyCode key) { return int(key) > 0 && int(key) < kKeyCodeCount; }
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    static const std::unordered_map<std::string_view, KeyCode> names = {
#define PLATFORM_KEY_NAME(n, value) {#n, KeyCode::n},
        PLATFORM_KEY_CODES(PLATFORM_KEY_NAME)
#undef PLATFORM_KEY_NAME
    };
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::string KeyCodeName(KeyCode code) {
    switch (code) {
#define PLATFORM_KEY_CASE(n, value) \
    case KeyCode::n:                \
        return #n;
        PLATFORM_KEY_CODES(PLATFORM_KEY_CASE)
#undef PLATFORM_KEY_CASE
    }
    return "";
}

bool Input::GetKey(KeyCode key) { return Valid(key) && held[size_t(key)]; }
bool Input::GetKeyDown(KeyCode key) { return Valid(key) && down[size_t(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Valid(key) && up[size_t(key)]; }
bool Input::anyKey() { return held.any(); }
bool Input::anyKeyDown() { return down.any(); }

float Input::GetAxis(const std::string& name) {
    if (auto it = scriptedAxes.find(name); it != scriptedAxes.end()) return it->second;
    if (auto it = deviceAxes.find(name); it != deviceAxes.end()) return it->second;
    return 0;
}

float Input::GetAxisRaw(const std::string& name) {
    if (auto it = scriptedAxes.find(name); it != scriptedAxes.end()) return it->second;
    if (auto it = rawAxes.find(name); it != rawAxes.end()) return it->second;
    return GetAxis(name);
}

bool Input::GetMouseButton(int button) { return GetKey(KeyCode(int(KeyCode::Mouse0) + button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(KeyCode(int(KeyCode::Mouse0) + button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(KeyCode(int(KeyCode::Mouse0) + button)); }

void Input::Reset() {
    held.reset();
    down.reset();
    up.reset();
    deviceAxes.clear();
    scriptedAxes.clear();
    rawAxes.clear();
    mousePosition_ = {};
    scroll_ = {};
    text_.clear();
    joysticks_.clear();
}

void Input::BeginFrame() {
    down.reset();
    up.reset();
    scroll_ = {};
    text_.clear();
}

void Input::SetKey(KeyCode key, bool isDown) {
    if (!Valid(key)) return;
    size_t i = size_t(key);
    if (held[i] == isDown) return;
    held[i] = isDown;
    (isDown ? down : up)[i] = true;
}

void Input::SetAxis(const std::string& name, float value) {
    deviceAxes[name] = value;
    rawAxes.erase(name);
}
void Input::SetAxis(const std::string& name, float value, float raw) {
    deviceAxes[name] = value;
    rawAxes[name] = raw;
}
void Input::SetScriptedAxis(const std::string& name, float value) { scriptedAxes[name] = value; }
void Input::ClearScriptedAxis(const std::string& name) { scriptedAxes.erase(name); }
