/*
 * Invokes onClick only while the button is active, enabled and interactable, for a submit as well.
 */
#include "platform/ui/Button.h"

#include "platform/core/Reflect.h"

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Reflect(Fields<Button>& f) {
    f.Base<Selectable>();
    f("onClick", &Button::onClick);
}
REGISTER_COMPONENT(Button);
