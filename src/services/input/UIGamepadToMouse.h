#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Shared pointer state for gamepad-driven menus: the main instance and the hovered "GBTN" object.
class UIGamepadToMouse : public Behaviour {
public:
    bool isMain = false;
    float flux = 0;
    float wOffset = 0;
    float hOffset = 0;

    static inline Ref<UIGamepadToMouse> gamepadToMouse;
    static inline Ref<GameObject> currentHover;

    void SetFlux(float value);

    static void Reflect(Fields<UIGamepadToMouse>& f);

protected:
    void Awake() override;
    void Update() override;
};
