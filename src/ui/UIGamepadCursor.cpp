/*
 * Each frame it compares the pointer's active state with the gamepad's presence and calls
 * SetActive only when the two differ.
 */
#include "ui/UIGamepadCursor.h"

#include "platform/core/Reflect.h"
#include "services/input/UIInputManager.h"

void UIGamepadCursor::Update() {
    if (!gamepadCursor) return;
    bool pad = UIInputManager::isGamepadExists();
    if (gamepadCursor->activeSelf() != pad) gamepadCursor->SetActive(pad);
}

void UIGamepadCursor::Reflect(Fields<UIGamepadCursor>& f) {
    f("gamepadCursor", &UIGamepadCursor::gamepadCursor);
}
REGISTER_COMPONENT(UIGamepadCursor);
