/*
 * Computes a colour for each frame and leaves it in currentColor. Update takes the first case that
 * holds: block, then animate, then the drift back to white. Animate and Stop only set the state
 * that Update reads.
 */
#include "ui/UIAnimateColor.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void UIAnimateColor::Reflect(Fields<UIAnimateColor>& f) {
    f("currentColor", &UIAnimateColor::currentColor);
    f("targetColor", &UIAnimateColor::targetColor);
    f("animate", &UIAnimateColor::animate);
    f("rate", &UIAnimateColor::rate);
    f("block", &UIAnimateColor::block);
    f.Method("Animate", &UIAnimateColor::Animate);
    f.Method("Stop", &UIAnimateColor::Stop);
}
REGISTER_COMPONENT(UIAnimateColor);

void UIAnimateColor::Animate() {
    animate = true;
    currentColor = Color::white();
}

void UIAnimateColor::Stop() {
    rate = 0;
    animate = false;
    currentColor = Color::white();
}

namespace {
Color Toward(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
}  // namespace

void UIAnimateColor::Update() {
    const float dt = Time::deltaTime();
    if (block) {
        currentColor = targetColor;
    } else if (animate) {
        // The fade from white takes a quarter of a second, as rate gains 4 per second. The clamp
        // holds the colour at the target once rate passes 1.
        rate += dt * 4;
        currentColor = Toward(Color::white(), targetColor, std::clamp(rate, 0.f, 1.f));
    } else {
        // Closes only a dt-sized share of the remaining gap, 2% at a dt of 0.02, so the return
        // slows down as it nears white.
        currentColor = Toward(currentColor, Color::white(), std::clamp(dt, 0.f, 1.f));
    }
}
