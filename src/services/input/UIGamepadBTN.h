#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/input/KeyCode.h"

// A gamepad hint next to an interface button; releasing its gamepad key presses the button.
class UIGamepadBTN : public Behaviour {
public:
    Ref<GameObject> targetBTN;
    Ref<GameObject> gamepadBTN;
    KeyCode keyID = KeyCode::JoystickButton0;
    bool isEnabled = false;  // a gamepad was there at the last physics step

    void Begin();

    static void Reflect(Fields<UIGamepadBTN>& f);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowHint();
};
