/*
 * Answers whether a logical action is held, pressed or released by walking the active layout's
 * triggers and asking keyboard key, gamepad key and on-screen handle in that order. The static
 * queries go through the enabled manager in input and give neutral answers without one. Start
 * finds the flipper and loads stored bindings; after a change of side or binding, InitializeAgain
 * must load them again. Queries are not pure reads: they release disabled handles they meet.
 */
#include "services/input/UIInputManager.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/runtime/DumpSections.h"
#include "platform/storage/Prefs.h"
#include "services/input/UIInputHandle.h"
#include "services/input/UIfliper.h"

void UIInputManager::InputTrigger::Reflect(Fields<InputTrigger>& f) {
    f("buttonKey", &InputTrigger::buttonKey);
    f("keycodeID", &InputTrigger::keycodeID);
    f("keypadKey", &InputTrigger::keypadKey);
    f("gamepadKey", &InputTrigger::gamepadKey);
    f("handle", &InputTrigger::handle);
    f("defaultKeypad", &InputTrigger::defaultKeypad);
    f("defaultGamepad", &InputTrigger::defaultGamepad);
}

void UIInputManager::Reflect(Fields<UIInputManager>& f) {
    f("inputs", &UIInputManager::inputs);
    f("inputsLeft", &UIInputManager::inputsLeft);
    f("leftPanel", &UIInputManager::leftPanel);
    f("rightPanel", &UIInputManager::rightPanel);
    f("uifliper", &UIInputManager::uifliper);
}
REGISTER_COMPONENT(UIInputManager);

namespace {

// None is left out, as it stands for no action; a new action missing here is missing from the
// dump.
constexpr KeyCodeID kActions[] = {KeyCodeID::Jump,    KeyCodeID::RunLeft, KeyCodeID::RunRight,
                                  KeyCodeID::Spell01, KeyCodeID::Spell02, KeyCodeID::Spell03,
                                  KeyCodeID::Spell04, KeyCodeID::Menu,    KeyCodeID::Baggage};

bool Usable(const Ref<UIInputHandle>& h) { return h && h->Interactable(); }

// A disabled on-screen button never stays pressed: the query that reaches it releases it.
void ReleaseIfDisabled(const Ref<UIInputHandle>& h) {
    if (h && !h->Interactable()) h->Up();
}

// Uses the public queries, so taking a dump can also release disabled handles.
nlohmann::json DumpActions() {
    nlohmann::json out = nlohmann::json::object();
    out["manager"] = bool(UIInputManager::input);
    out["gamepad"] = UIInputManager::isGamepadExists();
    out["horizontal"] = UIInputManager::GetHorizontal();
    nlohmann::json actions = nlohmann::json::object();
    for (KeyCodeID id : kActions)
        actions[KeyCodeIDName(id)] = {{"held", UIInputManager::GetKey(id)},
                                      {"down", UIInputManager::GetKeyDown(id)},
                                      {"up", UIInputManager::GetKeyUp(id)}};
    out["actions"] = std::move(actions);
    return out;
}

// The initialiser runs during static initialisation, which registers the section without any call
// from the game.
const bool kDumpRegistered = [] {
    DumpSections::Add("input", DumpActions);
    return true;
}();

}  // namespace

std::string UIInputManager::KeyboardPrefKey(KeyCodeID id) {
    return std::string(KeyCodeIDName(id)) + "Keyboard";
}
std::string UIInputManager::GamepadPrefKey(KeyCodeID id) {
    return std::string(KeyCodeIDName(id)) + "Gamepad";
}

// Init falls back on each trigger's defaultKeypad, not on this table, so a changed default has to
// be set in both.
KeyCode UIInputManager::DefaultKeyboard(KeyCodeID id) {
    switch (id) {
        case KeyCodeID::Jump:
            return KeyCode::Space;
        case KeyCodeID::RunLeft:
            return KeyCode::A;
        case KeyCodeID::RunRight:
            return KeyCode::D;
        case KeyCodeID::Spell01:
            return KeyCode::J;
        case KeyCodeID::Spell02:
            return KeyCode::K;
        case KeyCodeID::Spell03:
            return KeyCode::L;
        case KeyCodeID::Spell04:
            return KeyCode::I;
        case KeyCodeID::Menu:
            return KeyCode::Escape;
        case KeyCodeID::Baggage:
            return KeyCode::Tab;
        case KeyCodeID::None:
            break;
    }
    return KeyCode::None;
}

// Running has no gamepad button: the left stick and the d-pad drive it through the axis "GP X".
KeyCode UIInputManager::DefaultGamepad(KeyCodeID id) {
    switch (id) {
        case KeyCodeID::Jump:
            return JoystickButton(0);
        case KeyCodeID::Spell01:
            return JoystickButton(2);
        case KeyCodeID::Spell02:
            return JoystickButton(1);
        case KeyCodeID::Spell03:
            return JoystickButton(3);
        case KeyCodeID::Spell04:
            return JoystickButton(5);
        case KeyCodeID::Menu:
            return JoystickButton(7);
        case KeyCodeID::Baggage:
            return JoystickButton(6);
        default:
            break;
    }
    return KeyCode::None;
}

std::vector<UIInputManager::InputTrigger>& UIInputManager::Active() {
    // Side 0 or no flipper means the right-hand list. The result is a reference, so Init's writes
    // stay in the layout.
    return (uifliper && uifliper->currSide != 0) ? inputsLeft : inputs;
}

// Loads the active layout only; the other keeps its old keys until it becomes active and this runs
// again. With nothing stored under "JumpKeyboard", the Jump trigger takes its own defaultKeypad.
void UIInputManager::Init() {
    for (auto& t : Active()) {
        t.keypadKey = KeyCode(Prefs::GetInt(KeyboardPrefKey(t.keycodeID), int(t.defaultKeypad)));
        t.gamepadKey = KeyCode(Prefs::GetInt(GamepadPrefKey(t.keycodeID), int(t.defaultGamepad)));
    }
}

// Flush sets the timer to 0, not 999, so clearing does not read as a release. A finger still down
// is not seen as a new press until it lifts and touches again.
void UIInputManager::FlushActive() {
    for (auto& t : Active())
        if (t.handle) t.handle->Flush();
}

// The manager enabled last takes over from an earlier one.
void UIInputManager::OnEnable() { input = Ref<UIInputManager>(this); }

void UIInputManager::OnDisable() {
    // The check keeps an old manager's shutdown from clearing a newer one that has already taken
    // the slot.
    if (input.get() == this) input = nullptr;
}

void UIInputManager::OnDestroy() {
    if (input.get() == this) input = nullptr;
}

void UIInputManager::Start() {
    // Must come before Init, because Active reads the flipper's side to choose the list that gets
    // loaded.
    if (!uifliper) uifliper = Ref<UIfliper>(FindObjectOfType<UIfliper>(true));
    Init();
}

void UIInputManager::Update() {
    // A null pointer counts as no dialog, so the panels are then kept shown.
    const bool dialog = portraitShown && *portraitShown;
    for (const Ref<GameObject>& panel : {leftPanel, rightPanel}) {
        if (!panel) continue;
        if (dialog && panel->activeSelf())
            panel->SetActive(false);
        else if (!dialog && !panel->activeSelf())
            panel->SetActive(true);
    }
}

// The walk the three key queries share: the first trigger of the action whose key answers, or whose usable
// on-screen handle exists, decides; disabled handles on the way are released.
template <typename KeyTest, typename HandleAnswer>
bool UIInputManager::Query(KeyCodeID keyID, KeyTest keyTest, HandleAnswer handleAnswer) {
    if (!input) return false;
    for (auto& t : input->Active()) {
        if (t.keycodeID != keyID) continue;
        if (keyTest(t.keypadKey) || keyTest(t.gamepadKey)) return true;
        // A false answer also ends the walk, so neither the keys nor the handle of a later trigger
        // for this action are asked.
        if (Usable(t.handle)) return handleAnswer(*t.handle);
        ReleaseIfDisabled(t.handle);
    }
    return false;
}

bool UIInputManager::GetKey(KeyCodeID keyID) {
    return Query(
        keyID, [](KeyCode k) { return Input::GetKey(k); }, [](const UIInputHandle& h) { return h.input; });
}

// The handle's timer starts at 0 and grows by a frame time per Update. With steady 0.02 second
// frames the limit is 0.025: the timer passes at 0.02 and fails at 0.04, so a caller polling once
// a frame sees one press whether it runs before or after the handle.
bool UIInputManager::GetKeyDown(KeyCodeID keyID) {
    return Query(
        keyID, [](KeyCode k) { return Input::GetKeyDown(k); },
        [](const UIInputHandle& h) { return h.input && h.timer < 1.25f * Time::deltaTime(); });
}

// Up sets exactly 999 and the timer does not grow while input is false, so the equality test holds
// until ExitAll clears it about a frame and a half later.
bool UIInputManager::GetKeyUp(KeyCodeID keyID) {
    return Query(
        keyID, [](KeyCode k) { return Input::GetKeyUp(k); },
        [](const UIInputHandle& h) { return !h.input && h.timer == 999.f; });
}

// The first usable handle with a non-zero value wins over the stick. The axis is doubled without a
// clamp, so 0.5 gives 1 and 1 gives 2.
float UIInputManager::GetHorizontal() {
    if (!input) return 0;
    const float fallback = isGamepadExists() ? 2.f * Input::GetAxis("GP X") : 0.f;
    for (auto& t : input->Active()) {
        if (!t.handle) continue;
        if (t.handle->Interactable()) {
            if (t.handle->horizontal != 0) return t.handle->horizontal;
        } else {
            // Applies to handles of any action, not just running, but only to those reached before
            // a value is returned.
            t.handle->Up();
        }
    }
    return fallback;
}

// Gives the tilt without its sign and without GetHorizontal's doubling: -0.4 becomes 0.4. A
// centred stick or no gamepad gives 1, so touch and keyboard runs are not slowed.
float UIInputManager::inputSpeed() {
    if (isGamepadExists()) {
        const float axis = Input::GetAxis("GP X");
        if (axis != 0) return std::fabs(axis);
    }
    return 1;
}

bool UIInputManager::isGamepadExists() {
    for (const auto& name : Input::GetJoystickNames())
        if (!name.empty()) return true;
    return false;
}

// Clears the active layout only; handles of the other side keep their state.
void UIInputManager::FlushInputs() {
    if (!input) return;
    input->FlushActive();
}

void UIInputManager::Clean() {
    if (!input) return;
    input->FlushActive();
}

void UIInputManager::InitializeAgain() {
    // Does nothing without a flipper, although Start loads the bindings even then.
    if (!input || !input->uifliper) return;
    input->Init();
}

UIInputManager::InputTrigger* UIInputManager::GetInputButton(KeyCodeID keyID) {
    if (!input) return nullptr;
    for (auto& t : input->Active())
        if (t.keycodeID == keyID) return &t;
    return nullptr;
}
