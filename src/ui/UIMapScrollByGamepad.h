#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class RectTransform;

// Pans the level map with the gamepad's stick.
class UIMapScrollByGamepad : public Behaviour {
public:
    float speed = 340;
    Ref<RectTransform> map;

    static void Reflect(Fields<UIMapScrollByGamepad>& f);

protected:
    void FixedUpdate() override;
};
