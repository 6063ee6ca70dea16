/*
 * Shows a hint object while a gamepad is connected and turns a key release into a press of the
 * target button. FixedUpdate refreshes the hint and isEnabled, Update watches for the release, and
 * Begin does the press after a short delay. Disabling or re-enabling the component drops a press
 * that is still waiting.
 */
#include "services/input/UIGamepadBTN.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "services/input/UIGamepadToMouse.h"
#include "services/input/UIInputManager.h"

void UIGamepadBTN::Reflect(Fields<UIGamepadBTN>& f) {
    f("targetBTN", &UIGamepadBTN::targetBTN);
    f("gamepadBTN", &UIGamepadBTN::gamepadBTN);
    f("keyID", &UIGamepadBTN::keyID);
    f.State("isEnabled", &UIGamepadBTN::isEnabled);
    f.Method("Begin", &UIGamepadBTN::Begin);
}
REGISTER_COMPONENT(UIGamepadBTN);

void UIGamepadBTN::ShowHint() {
    if (!gamepadBTN) return;
    const bool pad = UIInputManager::isGamepadExists();
    if (!pad)
        gamepadBTN->SetActive(false);
    else if (!gamepadBTN->activeSelf())
        gamepadBTN->SetActive(true);
}

void UIGamepadBTN::Awake() { ShowHint(); }

void UIGamepadBTN::OnEnable() {
    ShowHint();
    CancelInvoke();
}

void UIGamepadBTN::OnDisable() { CancelInvoke(); }

void UIGamepadBTN::FixedUpdate() {
    ShowHint();
    isEnabled = UIInputManager::isGamepadExists();
}

void UIGamepadBTN::Update() {
    // The target must be active in the hierarchy at the release; Begin, 0.1 seconds later, checks
    // only that it still exists.
    if (isEnabled && targetBTN && targetBTN->activeInHierarchy() && Input::GetKeyUp(keyID))
        Invoke("Begin", 0.1f);
}

void UIGamepadBTN::Begin() {
    Log::Info("GP INPUT!");
    if (targetBTN) {
        // The click goes where a pointer's click would: the target or its nearest ancestor with a button.
        if (Button* button = targetBTN->GetComponentInParent<Button>()) button->Press();
    }
    // Runs even when no button was found, as long as a main UIGamepadToMouse exists.
    if (keyID == KeyCode::JoystickButton0 && UIGamepadToMouse::gamepadToMouse)
        UIGamepadToMouse::gamepadToMouse->flux = 0.5f;
}
