#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A spell button's colour: the target colour while the spell is blocked, a fade on demand, else white.
class UIAnimateColor : public Behaviour {
public:
    Color currentColor = Color::white();
    Color targetColor = Color::white();
    bool animate = false;
    float rate = 0;
    bool block = false;

    void Animate();
    void Stop();

    static void Reflect(Fields<UIAnimateColor>& f);

protected:
    void Update() override;
};
