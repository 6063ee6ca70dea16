/*
 * Builds the help text from the saved bindings each time the component is enabled. Rebuild walks
 * the groups, reads the keyboard and gamepad key of each entry through Stored, and writes one
 * finished string into the group's text block. A binding saved while the help is already open
 * appears only after another Rebuild, which is also reflected by name.
 */
#include "ui/UIInputTutorial.h"

#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "services/input/UIInputManager.h"
#include "services/language/DrommSystem.h"

namespace {
// An action that was never rebound has no saved entry, so its default is what the help shows.
KeyCode Stored(const std::string& key, KeyCode def) {
    return Prefs::HasKey(key) ? KeyCode(Prefs::GetInt(key, int(def))) : def;
}
}  // namespace

void UIInputTutorial::InputUIKey::Reflect(Fields<InputUIKey>& f) {
    f("keyIDEng", &InputUIKey::keyIDEng);
    f("keyIDRus", &InputUIKey::keyIDRus);
    f("customKey", &InputUIKey::customKey);
    f("customKeyRus", &InputUIKey::customKeyRus);
    f("translates", &InputUIKey::translates);
    f("customKeyTranslates", &InputUIKey::customKeyTranslates);
    f("leftSideHeader", &InputUIKey::leftSideHeader);
    f("keyID", &InputUIKey::keyID);
    f("defaultKeypadKey", &InputUIKey::defaultKeypadKey);
    f("defaultGamepadKey", &InputUIKey::defaultGamepadKey);
}

void UIInputTutorial::InputUIBlank::Reflect(Fields<InputUIBlank>& f) {
    f("keyGroupEng", &InputUIBlank::keyGroupEng);
    f("keyGroupRus", &InputUIBlank::keyGroupRus);
    f("translates", &InputUIBlank::translates);
    f("parentBlock", &InputUIBlank::parentBlock);
    f("inputs", &InputUIBlank::inputs);
}

// Names a button by its distance from JoystickButton0: JoystickButton4 gives 4, hence "Left
// Bumper". Distances 10 to 19 give "Unknown", and codes outside the twenty buttons, KeyCode::None
// included, give "None".
std::string UIInputTutorial::HelpGamepadName(KeyCode code) {
    static const char* names[] = {"A (1) Button",     "B (2) Button",     "X (3) Button", "Y (4) Button",
                                  "Left Bumper",      "Right Bumper",     "Back Button",  "Start Button",
                                  "Left Click Stick", "Right Click Stick"};
    int b = int(code) - int(KeyCode::JoystickButton0);
    if (b >= 0 && b < 10) return names[b];
    if (b >= 10 && b < 20) return "Unknown";
    return "None";
}

void UIInputTutorial::OnEnable() { Rebuild(); }

void UIInputTutorial::Rebuild() {
    for (const auto& group : inputs) {
        std::string text = "<b><size=\"26\">" +
                           DrommSystem::GetTranslate(group.translates, group.keyGroupRus, group.keyGroupEng) +
                           "</size></b>\n\n";
        for (const auto& k : group.inputs) {
            std::string keyboard =
                KeyCodeName(Stored(UIInputManager::KeyboardPrefKey(k.keyID), k.defaultKeypadKey));
            // A custom key replaces the saved gamepad binding in the text, so rebinding that
            // action does not change what is shown here. The Russian argument falls back to the
            // English name when it is empty.
            std::string gamepad =
                !k.customKey.empty()
                    ? DrommSystem::GetTranslate(k.customKeyTranslates,
                                                k.customKeyRus.empty() ? k.customKey : k.customKeyRus,
                                                k.customKey)
                    : HelpGamepadName(Stored(UIInputManager::GamepadPrefKey(k.keyID), k.defaultGamepadKey));
            const std::string desc = DrommSystem::GetTranslate(k.translates, k.keyIDRus, k.keyIDEng);
            if (k.leftSideHeader)
                text += desc + " : <b>" + keyboard + "/" + gamepad + "</b>\n\n";
            else
                text += "<b>" + keyboard + "/" + gamepad + "</b> : " + desc + "\n\n";
        }
        // A group without a text block is still composed, but its text is dropped.
        if (group.parentBlock) group.parentBlock->text = text;
    }
}

void UIInputTutorial::Reflect(Fields<UIInputTutorial>& f) {
    f("inputs", &UIInputTutorial::inputs);
    f.Method("Rebuild", &UIInputTutorial::Rebuild);
}
REGISTER_COMPONENT(UIInputTutorial);
