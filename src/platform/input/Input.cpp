/*
 * Holds key state in three bitsets and axis values in an array, written by the feeding calls and
 * read by the getters. BeginFrame must run before the frame's feeding, as it clears the down and
 * up latches, scroll and text; held keys and axis values carry over. A scripted axis value hides
 * the device's until it is cleared.
 */
#include "platform/input/Input.h"

#include <array>
#include <bitset>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {
std::bitset<kKeyCodeCount> held, down, up;
// Axes by id: names are looked up once, values live in arrays.
struct NameHash {
    using is_transparent = void;
    // The transparent hash lets a string_view be looked up without building a std::string.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
// Ids are indexes into axes. Entries are not removed, so an id stays valid, even across Reset.
std::unordered_map<std::string, int, NameHash, std::equal_to<>> axisIds;
struct AxisState {
    float device = 0, raw = 0, scripted = 0;
    bool hasRaw = false, isScripted = false;
};
// Adding an axis may move the elements, so don't keep a pointer or reference across a call to
// AxisId.
std::vector<AxisState> axes;

AxisState* Find(std::string_view name) {
    auto it = axisIds.find(name);
    return it == axisIds.end() ? nullptr : &axes[size_t(it->second)];
}

// Guards the bitsets, whose operator[] does not check its index; code 0 is refused too.
bool Valid(KeyCode key) { return int(key) > 0 && int(key) < kKeyCodeCount; }
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Built on the first call. The views point at string literals from the key list, so they stay
    // valid.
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

int Input::AxisId(const std::string& name) {
    auto it = axisIds.find(std::string_view(name));
    if (it != axisIds.end()) return it->second;
    axes.emplace_back();
    return axisIds.emplace(name, int(axes.size()) - 1).first->second;
}

float Input::GetAxis(int id) {
    if (id < 0 || size_t(id) >= axes.size()) return 0;
    const AxisState& a = axes[size_t(id)];
    return a.isScripted ? a.scripted : a.device;
}

float Input::GetAxisRaw(int id) {
    if (id < 0 || size_t(id) >= axes.size()) return 0;
    const AxisState& a = axes[size_t(id)];
    // Scripted wins, then the raw value if the device gave one, then the smoothed value.
    return a.isScripted ? a.scripted : a.hasRaw ? a.raw : a.device;
}

float Input::GetAxis(const std::string& name) {
    // Reading an unknown name gives 0 and does not register it.
    const AxisState* a = Find(name);
    return !a ? 0 : a->isScripted ? a->scripted : a->device;
}

float Input::GetAxisRaw(const std::string& name) {
    const AxisState* a = Find(name);
    return !a ? 0 : a->isScripted ? a->scripted : a->hasRaw ? a->raw : a->device;
}

bool Input::GetMouseButton(int button) { return GetKey(KeyCode(int(KeyCode::Mouse0) + button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(KeyCode(int(KeyCode::Mouse0) + button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(KeyCode(int(KeyCode::Mouse0) + button)); }

void Input::Reset() {
    held.reset();
    down.reset();
    up.reset();
    for (AxisState& a : axes) a = {};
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
    // Repeated reports of the same state latch nothing, so a held key gives one down. A press and
    // release within one frame leaves held false but both down and up true.
    if (held[i] == isDown) return;
    held[i] = isDown;
    (isDown ? down : up)[i] = true;
}

void Input::SetAxis(const std::string& name, float value) {
    AxisState& a = axes[size_t(AxisId(name))];
    a.device = value;
    // Drops an earlier raw value, so GetAxisRaw falls back to this one.
    a.hasRaw = false;
}
void Input::SetAxis(const std::string& name, float value, float raw) { SetAxis(AxisId(name), value, raw); }
void Input::SetAxis(int id, float value, float raw) {
    if (id < 0 || size_t(id) >= axes.size()) return;
    AxisState& a = axes[size_t(id)];
    a.device = value;
    a.raw = raw;
    a.hasRaw = true;
}
void Input::SetScriptedAxis(const std::string& name, float value) {
    AxisState& a = axes[size_t(AxisId(name))];
    a.scripted = value;
    a.isScripted = true;
}
void Input::ClearScriptedAxis(const std::string& name) {
    // Device values are still stored while a script holds the axis, so the latest one shows again
    // at once.
    if (AxisState* a = Find(name)) a->isScripted = false;
}
