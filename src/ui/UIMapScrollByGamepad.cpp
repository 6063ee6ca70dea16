/*
 * Shifts the map's anchored position by the gamepad's two axes on each fixed step.
 */
#include "ui/UIMapScrollByGamepad.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

void UIMapScrollByGamepad::FixedUpdate() {
    if (!map) return;
    float step = Time::fixedDeltaTime();
    // The map moves against the X axis, and speed counts units per second at full deflection.
    map->anchoredPosition.x -= Input::GetAxis("GP X") * speed * step;
    map->anchoredPosition.y += Input::GetAxis("GP Y") * speed * step;
}

void UIMapScrollByGamepad::Reflect(Fields<UIMapScrollByGamepad>& f) {
    f("speed", &UIMapScrollByGamepad::speed);
    f("map", &UIMapScrollByGamepad::map);
}
REGISTER_COMPONENT(UIMapScrollByGamepad);
