/*
 * Passes this entry's resolutionID to UIMenuSettings::ChooseResolution unchanged, so the value
 * must be one that the settings accept; SetResolution is registered by name.
 */
#include "ui/UIResolutionButton.h"

#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"
#include "ui/UIMenuSettings.h"

void UIResolutionButton::SetResolution() { UIMenuSettings::ChooseResolution(resolutionID); }

void UIResolutionButton::Reflect(Fields<UIResolutionButton>& f) {
    f("text", &UIResolutionButton::text);
    f("resolutionID", &UIResolutionButton::resolutionID);
    f.Method("SetResolution", &UIResolutionButton::SetResolution);
}
REGISTER_COMPONENT(UIResolutionButton);
