#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Shows the gamepad pointer only while a gamepad is connected.
class UIGamepadCursor : public Behaviour {
public:
    Ref<GameObject> gamepadCursor;
    static void Reflect(Fields<UIGamepadCursor>& f);

protected:
    void Update() override;
};
