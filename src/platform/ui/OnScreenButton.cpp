/*
 * Turns presses of a screen control into a key held in Input and a state that other code looks up
 * by action name.
 */
#include "platform/ui/OnScreenButton.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

// Several buttons may share an action; one held is enough.
bool OnScreenButton::GetButton(const std::string& name) {
    for (auto* b : FindObjectsOfType<OnScreenButton>())
        if (b->action == name && b->pressed_) return true;
    return false;
}

void OnScreenButton::Awake() {
    if (auto* e = Engine::Current()) e->System<UISystem>().Register(this);
    if (!key.empty() && !KeyCodeFromName(key))
        Log::Error("[INPUT] on-screen button \"" + gameObject()->name + "\" holds an unknown key \"" + key +
                   "\"");
}

void OnScreenButton::Refresh(bool pressedNow) {
    // Input hears of changes alone; Refresh(false) from OnDisable lets go of a key still held.
    if (pressed_ == pressedNow) return;
    pressed_ = pressedNow;
    if (auto k = KeyCodeFromName(key)) Input::SetKey(*k, pressedNow);
}

void OnScreenButton::Reflect(Fields<OnScreenButton>& f) {
    f("key", &OnScreenButton::key);
    f("action", &OnScreenButton::action);
}
REGISTER_COMPONENT(OnScreenButton);
