/*
 * Looks its button up once in Awake, then polls the key in Update and invokes the click listeners
 * directly, without a pointer event.
 */
#include "ui/UIEscapeButton.h"

#include "platform/core/Reflect.h"
#include "platform/input/Input.h"

void UIEscapeButton::Awake() { button = GetComponent<Button>(); }

void UIEscapeButton::Update() {
    if (button && Input::GetKeyUp(KeyCode::Escape)) button->onClick.Invoke();
}

void UIEscapeButton::Reflect(Fields<UIEscapeButton>& f) { f("button", &UIEscapeButton::button); }
REGISTER_COMPONENT(UIEscapeButton);
