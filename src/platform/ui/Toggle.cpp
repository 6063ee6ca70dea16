/*
 * Keeps an on/off state and shows it by enabling a graphic; SetIsOn reports a change as 1 or 0
 * once the graphic is updated.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on ? 1 : 0);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    // Done even when the state is unchanged, which brings the graphic back in line.
    if (auto* g = graphic.get()) g->SetEnabled(on);
}

void Toggle::OnSubmit() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Reflect(Fields<Toggle>& f) {
    f.Base<Selectable>();
    f("isOn", &Toggle::isOn_);
    f("graphic", &Toggle::graphic);
    f("onValueChanged", &Toggle::onValueChanged);
}
REGISTER_COMPONENT(Toggle);
