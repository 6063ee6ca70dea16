/*
 * Keeps the settings toggle and the shared AndroidFPS::showFPS flag in step: OnEnable copies the
 * flag into the widget, and Toggle copies the widget's state back.
 */
#include "services/online/AndroidFPSToggle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "services/online/AndroidFPS.h"

REGISTER_COMPONENT(AndroidFPSToggle);

void AndroidFPSToggle::Reflect(Fields<AndroidFPSToggle>& f) {
    f("toggle", &AndroidFPSToggle::toggle);
    f.Method("Toggle", &AndroidFPSToggle::Toggle);
}

void AndroidFPSToggle::Start() {
    if (!toggle) toggle = gameObject()->GetComponent<ToggleWidget>();
}

void AndroidFPSToggle::OnEnable() {
    // Looked up here too, so the widget is found whether or not Start has run.
    if (!toggle) toggle = gameObject()->GetComponent<ToggleWidget>();
    if (toggle) toggle->SetIsOn(AndroidFPS::showFPS);
}

void AndroidFPSToggle::Toggle() {
    if (toggle) AndroidFPS::showFPS = toggle->isOn();
}
