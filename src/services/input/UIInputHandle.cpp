#include "services/input/UIInputHandle.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/OnScreenButton.h"

void UIInputHandle::Reflect(Fields<UIInputHandle>& f) {
    f("input", &UIInputHandle::input);
    f("horizontal", &UIInputHandle::horizontal);
    f.State("timer", &UIInputHandle::timer);
    f("horizontalOnPress", &UIInputHandle::horizontalOnPress);
    f.Method("Down", &UIInputHandle::Down);
    f.Method("Up", &UIInputHandle::Up);
    f.Method("Horizontal", &UIInputHandle::Horizontal);
    f.Method("Flush", &UIInputHandle::Flush);
    f.Method("ExitAll", &UIInputHandle::ExitAll);
}
REGISTER_COMPONENT(UIInputHandle);

void UIInputHandle::Awake() {
    button = Ref<Button>(gameObject()->GetComponent<Button>());
    touch_ = Ref<OnScreenButton>(gameObject()->GetComponent<OnScreenButton>());
}

// The touch control sees every finger at the start of the frame; a plain button only the mouse, later.
bool UIInputHandle::Touched() const {
    if (touch_) return touch_->pressed();
    return button && button->pressed();
}

void UIInputHandle::Update() {
    // A touch or a click held on the button is a press; only its edges call in, so code may press too.
    const bool touched = Touched();
    if (touched != touched_) {
        touched_ = touched;
        if (touched) {
            Down();
            if (horizontalOnPress != 0) Horizontal(horizontalOnPress);
        } else {
            Up();
        }
    }
    if (input) timer += Time::deltaTime();
}

void UIInputHandle::Down() {
    CancelInvoke();
    timer = 0;
    input = true;
    Log::Info("down 1");
}

void UIInputHandle::Up() {
    timer = 999;
    input = false;
    horizontal = 0;
    Log::Info("UP 0");
    // The release stays visible for about one frame, then the timer clears.
    Invoke("ExitAll", 1.5f * Time::deltaTime());
}

void UIInputHandle::Horizontal(float x) { horizontal = x; }

void UIInputHandle::Flush() {
    input = false;
    horizontal = 0;
    timer = 0;
}

void UIInputHandle::ExitAll() { timer = 0; }

// An object without a button is a plain touch area and always counts.
bool UIInputHandle::Interactable() const { return !button || button->interactable; }
