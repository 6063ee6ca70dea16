/*
 * Runs the key binding page: it shows the bindings, waits for a key and saves it. A row calls the
 * static ShowChangeField, which arms waitingForKey on the current screen; Update then polls the
 * input and hands the first key found to CatchKey. CatchKey writes only to Prefs, and Redraw
 * afterwards reloads the rows from there, so Prefs holds the truth and the key fields in the rows
 * are copies. Redraw also closes the prompt, which is why the ways out of CatchKey that stop the
 * waiting end in it, at once or after a delay.
 */
#include "ui/UIInputsSettings.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/input/UIInputManager.h"
#include "services/settings/SettingsPackage.h"
#include "ui/UIInputID.h"
#include "ui/UIModalWindow.h"

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
// The default is returned when nothing is saved, so a row shows a usable key before the player's
// first change.
KeyCode Stored(const std::string& key, KeyCode def) {
    return Prefs::HasKey(key) ? KeyCode(Prefs::GetInt(key, int(def))) : def;
}
}  // namespace

void UIInputsSettings::InputID::Reflect(Fields<InputID>& f) {
    f("keyName", &InputID::keyName);
    f("keyID", &InputID::keyID);
    f("useCustom", &InputID::useCustom);
    f("customName", &InputID::customName);
    f("keypadKey", &InputID::keypadKey);
    f("gamepadKey", &InputID::gamepadKey);
    f("defaultKeypadKey", &InputID::defaultKeypadKey);
    f("defaultGamepadKey", &InputID::defaultGamepadKey);
    f("inputGraphics", &InputID::inputGraphics);
}

// Publishes this screen for ShowChangeField and fills the name table before SetControlls, whose
// Redraw may look names up in it.
void UIInputsSettings::Awake() {
    inputSettings = this;
    gamepadNames = {{"JoystickButton0", "A (1) Button"},     {"JoystickButton1", "B (2) Button"},
                    {"JoystickButton2", "X (3) Button"},     {"JoystickButton3", "Y (4) Button"},
                    {"JoystickButton4", "Left Bumper"},      {"JoystickButton5", "Right Bumper"},
                    {"JoystickButton6", "Back Button"},      {"JoystickButton7", "Start Button"},
                    {"JoystickButton8", "Left Click Stick"}, {"JoystickButton9", "Right Click Stick"}};
    // These buttons are known but have no label, so their rows show blank text, unlike a name
    // missing from the table, which shows "None".
    for (int b = 10; b <= 19; ++b) gamepadNames["JoystickButton" + std::to_string(b)] = "";
    isGamePadConstrolls = true;  // so the keyboard page below is a change of page
    SetControlls(false);
}

// Returns the first row with this id, or null. The pointer leads into the inputs vector, so it
// must not be kept across a change of that vector's size.
UIInputsSettings::InputID* UIInputsSettings::Row(KeyCodeID id) {
    for (auto& r : inputs)
        if (r.keyID == id) return &r;
    return nullptr;
}

// True selects the gamepad page and is ignored while no joystick is listed, leaving the current
// page as it was. The button of the page on show is disabled and the other one enabled.
void UIInputsSettings::SetControlls(bool controllsID) {
    if (controllsID && Input::GetJoystickNames().empty()) return;
    isGamePadConstrolls = controllsID;
    if (keypadBTN) keypadBTN->interactable = controllsID;
    if (gamepadBTN) gamepadBTN->interactable = !controllsID;
    Redraw();
}

// The lookup key is the text KeyCodeName gives, so "JoystickButton4" becomes "Left Bumper".
std::string UIInputsSettings::GetGamepadNameFor(const std::string& name) const {
    Log::Info("Name: " + name);
    auto it = gamepadNames.find(name);
    return it == gamepadNames.end() ? "None" : it->second;
}

// Closes the prompt and reloads both keys of every row, whichever page is shown. The reload comes
// before the label check, so a row without graphics still has current keys for the conflict search
// in CatchKey.
void UIInputsSettings::Redraw() {
    Show(selectKeyDialog, false);
    Show(whiteblock, false);
    for (auto& r : inputs) {
        r.keypadKey = Stored(UIInputManager::KeyboardPrefKey(r.keyID), r.defaultKeypadKey);
        r.gamepadKey = Stored(UIInputManager::GamepadPrefKey(r.keyID), r.defaultGamepadKey);
        UIInputID* row = r.inputGraphics.get();
        Text* label = row ? row->inputKeyCode.get() : nullptr;
        if (!label) continue;
        // On the gamepad page a custom row shows its fixed name in the solid colour;
        // _ShowChangeField refuses to rebind such a row there.
        if (isGamePadConstrolls && r.useCustom) {
            label->text = r.customName;
            label->color = solidKeyColor;
        } else if (isGamePadConstrolls) {
            label->text = GetGamepadNameFor(KeyCodeName(r.gamepadKey));
            label->color = normalKeyColor;
        } else {
            label->text = KeyCodeName(r.keypadKey);
            label->color = normalKeyColor;
        }
    }
}

void UIInputsSettings::ShowChangeField(KeyCodeID keyID) {
    if (UIInputsSettings* s = inputSettings.get()) s->_ShowChangeField(keyID);
}

void UIInputsSettings::_ShowChangeField(KeyCodeID keyID) {
    InputID* row = Row(keyID);
    // An id without a row counts as custom, so it is refused on the gamepad page but can still be
    // bound on the keyboard page.
    bool custom = !row || row->useCustom;
    if (isGamePadConstrolls && custom) return;
    waitingForKey = true;
    waitingKeyID = keyID;
    startedFrame_ = Time::frameCount();
    // A wrong key leaves a Redraw pending for 2.5 s; if it ran now it would hide the prompt that
    // is being opened.
    CancelInvoke("Redraw");
    Show(selectKeyDialog, true);
    if (selectKeyText) selectKeyText->text = pressKeyText.Get();
}

void UIInputsSettings::Update() {
    // The press that opened the prompt is not the key being bound.
    if (!waitingForKey || Time::frameCount() == startedFrame_) return;
    if (isGamePadConstrolls) {
        for (int b = int(KeyCode::JoystickButton0); b <= int(KeyCode::JoystickButton19); ++b)
            if (Input::GetKey(KeyCode(b))) return CatchKey(KeyCode(b));
        // Keyboard keys other than these two are ignored on this page. Both are passed on as
        // Escape, since CatchKey treats them alike as a cancel.
        if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Backspace))
            return CatchKey(KeyCode::Escape);
        return;
    }
    // Codes without a name are passed over. If two keys go down in the same frame, the one with
    // the lower code wins.
    for (int k = 1; k < int(KeyCode::JoystickButton0); ++k)
        if (Input::GetKeyDown(KeyCode(k)) && !KeyCodeName(KeyCode(k)).empty()) return CatchKey(KeyCode(k));
    // Gamepad buttons are looked for on the keyboard page too, so that CatchKey can answer them
    // with the wrong-key message.
    for (int k = int(KeyCode::JoystickButton0); k <= int(KeyCode::JoystickButton19); ++k)
        if (Input::GetKeyDown(KeyCode(k))) return CatchKey(KeyCode(k));
}

void UIInputsSettings::CatchKey(KeyCode code) {
    if (!waitingForKey || code == KeyCode::None) return;
    Show(whiteblock, true);
    // Escape and Backspace cancel and save nothing, so neither can be bound through this prompt.
    if (code == KeyCode::Escape || code == KeyCode::Backspace) {
        waitingForKey = false;
        Redraw();
        return;
    }
    std::string name = KeyCodeName(code);
    bool joystick = name.find("Joystick") != std::string::npos;
    // The key belongs to the other page. Waiting stops at once, while the message stays up until
    // the delayed Redraw closes the prompt.
    if (joystick != isGamePadConstrolls) {
        waitingForKey = false;
        if (selectKeyText) selectKeyText->text = wrongKeyText.Get();
        Log::Info("Not correct button for this controlls list");
        Invoke("Redraw", 2.5f);
        return;
    }
    // Redraw reads with KeyboardPrefKey and GamepadPrefKey, so the name joined with this suffix
    // has to match their keys for a new binding to show.
    std::string suffix = isGamePadConstrolls ? "Gamepad" : "Keyboard";
    InputID* waiting = Row(waitingKeyID);
    KeyCode previous = KeyCode::None;
    if (waiting)
        previous = isGamePadConstrolls ? waiting->gamepadKey : waiting->keypadKey;
    else
        previous = Stored(KeyCodeIDName(waitingKeyID) + suffix,
                          isGamePadConstrolls ? UIInputManager::DefaultGamepad(waitingKeyID)
                                              : UIInputManager::DefaultKeyboard(waitingKeyID));
    KeyCodeID owner = KeyCodeID::None;
    // Finds the first other row holding the key; the waiting action is left out, so choosing its
    // present key again is no conflict.
    for (const auto& r : inputs)
        if (r.keyID != waitingKeyID && (r.keypadKey == code || r.gamepadKey == code)) {
            owner = r.keyID;
            break;
        }
    // The owner takes the waiting action's old key; with no old key it would be left with none.
    if (owner != KeyCodeID::None && previous == KeyCode::None) {
        waitingForKey = false;
        Invoke("Redraw", 0.01f);
        return;
    }
    // With Space on the waiting action and E on another, catching E saves E for the first and
    // Space for the second. The previous key was read before these writes, as the swap needs it.
    Prefs::SetInt(KeyCodeIDName(waitingKeyID) + suffix, int(code));
    if (owner != KeyCodeID::None) Prefs::SetInt(KeyCodeIDName(owner) + suffix, int(previous));
    Prefs::Save();
    Log::Info("New key for " + suffix + " " + KeyCodeIDName(waitingKeyID) + " is " + name);
    waitingForKey = false;
    Invoke("Redraw", 0.01f);
}

void UIInputsSettings::SkipToDefault() {
    UIModalWindow::ShowModal(
        [self = Ref<UIInputsSettings>(this)](bool v) {
            if (self) self->ModalAnswerSkipToDefault(v);
        },
        resetTitle.Get(), resetQuestion.Get(), yesText.Get(), noText.Get());
}

void UIInputsSettings::ModalAnswerSkipToDefault(bool answer) {
    if (!answer) return;
    // Defaults are written out as saved values for both pages, whichever is showing. Only actions
    // with a row here are reset, and a refusal changes nothing.
    for (const auto& r : inputs) {
        Prefs::SetInt(UIInputManager::KeyboardPrefKey(r.keyID), int(r.defaultKeypadKey));
        Prefs::SetInt(UIInputManager::GamepadPrefKey(r.keyID), int(r.defaultGamepadKey));
    }
    Prefs::Save();
    Redraw();
}

void UIInputsSettings::Reflect(Fields<UIInputsSettings>& f) {
    f("inputs", &UIInputsSettings::inputs);
    f("isGamePadConstrolls", &UIInputsSettings::isGamePadConstrolls);
    f("normalKeyColor", &UIInputsSettings::normalKeyColor);
    f("solidKeyColor", &UIInputsSettings::solidKeyColor);
    f("whiteblock", &UIInputsSettings::whiteblock);
    f("keypadBTN", &UIInputsSettings::keypadBTN);
    f("pressKeyText", &UIInputsSettings::pressKeyText);
    f("wrongKeyText", &UIInputsSettings::wrongKeyText);
    f("resetTitle", &UIInputsSettings::resetTitle);
    f("resetQuestion", &UIInputsSettings::resetQuestion);
    f("yesText", &UIInputsSettings::yesText);
    f("noText", &UIInputsSettings::noText);
    f("gamepadBTN", &UIInputsSettings::gamepadBTN);
    f("selectKeyDialog", &UIInputsSettings::selectKeyDialog);
    f("selectKeyText", &UIInputsSettings::selectKeyText);
    f.State("waitingKeyID", &UIInputsSettings::waitingKeyID);
    f.State("waitingForKey", &UIInputsSettings::waitingForKey);
    f.Method("SetControlls", &UIInputsSettings::SetControlls);
    f.Method("SkipToDefault", &UIInputsSettings::SkipToDefault);
    f.Method("ModalAnswerSkipToDefault", &UIInputsSettings::ModalAnswerSkipToDefault);
    // Invoke and CancelInvoke refer to Redraw by this string, so a rename has to cover those calls
    // as well.
    f.Method("Redraw", &UIInputsSettings::Redraw);
}
REGISTER_COMPONENT(UIInputsSettings);
