/*
 * Passes a row's button press to the binding screen: the reflected BeginChange hands the row's
 * keyCodeID to the static ShowChangeField.
 */
#include "ui/UIInputID.h"

#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"
#include "ui/UIInputsSettings.h"

void UIInputID::BeginChange() { UIInputsSettings::ShowChangeField(keyCodeID); }

void UIInputID::Reflect(Fields<UIInputID>& f) {
    f("keyCodeID", &UIInputID::keyCodeID);
    f("inputKeyCode", &UIInputID::inputKeyCode);
    f.Method("BeginChange", &UIInputID::BeginChange);
}
REGISTER_COMPONENT(UIInputID);
