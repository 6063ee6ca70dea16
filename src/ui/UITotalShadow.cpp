/*
 * Fades a screen image in and out for callers that hold no reference to it. The static calls
 * forward to the instance stored in Awake and do nothing while there is none. Each show or hide
 * stores its speed, and a coroutine then moves the image's alpha to 1 or 0; timed hides go through
 * HideAfterTime, called by name.
 */
#include "ui/UITotalShadow.h"

#include <algorithm>

#include "level/LevelLinks.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void UITotalShadow::Awake() { shadow = this; }

void UITotalShadow::OnShowShadow(float value) {
    if (!shadow) return;
    shadow->_OnShowShadow(value);
}

void UITotalShadow::OnShowShadow(float value, float hideTime) {
    if (!shadow) return;
    shadow->ShowAndHideByTime(value, hideTime);
}

void UITotalShadow::OnHideShadow(float value) {
    if (!shadow) return;
    shadow->_OnHideShadow(value);
}

void UITotalShadow::OnHideShadow(float value, float delay) {
    if (!shadow) return;
    shadow->_OnHideShadow(value, delay);
}

void UITotalShadow::_OnShowShadow(float value) {
    speed = value;
    // The running fade is stopped first, or two coroutines would pull the same alpha in opposite
    // directions. The new one carries on from the alpha reached so far.
    StopCoroutine(shadowRun);
    shadowRun = StartCoroutine(ShadowRun(true));
}

void UITotalShadow::_OnHideShadow(float value) {
    speed = value;
    StopCoroutine(shadowRun);
    shadowRun = StartCoroutine(ShadowRun(false));
}

void UITotalShadow::_OnHideShadow(float value, float delay) {
    // Speed is shared: a fade already running takes the new value at once, and HideAfterTime uses
    // whatever is stored when the delay ends.
    speed = value;
    Invoke("HideAfterTime", delay);
}

void UITotalShadow::ShowAndHideByTime(float value, float hideTime) {
    _OnShowShadow(value);
    Invoke("HideAfterTime", hideTime);
}

void UITotalShadow::HideAfterTime() { _OnHideShadow(speed); }

Routine UITotalShadow::ShadowRun(bool show) {
    const float goal = show ? 1.f : 0.f;
    const float sign = show ? 1.f : -1.f;
    // The exact comparison can end the loop because the clamp below lands on precisely 0 or 1.
    // Speed has to be positive for that.
    while (shadowImage && shadowImage->color.a != goal) {
        // At speed 1 and a fixed step of 0.02 s alpha moves by 1 * 5 * 0.02 = 0.1, so a full fade
        // takes about ten steps.
        float a = shadowImage->color.a + sign * speed * 5 * Time::fixedDeltaTime();
        shadowImage->color.a = std::clamp(a, 0.f, 1.f);
        co_await WaitForFixedUpdate();
    }
}

void UITotalShadow::Reflect(Fields<UITotalShadow>& f) {
    f("shadowImage", &UITotalShadow::shadowImage);
    f("speed", &UITotalShadow::speed);
    f.Method("HideAfterTime", &UITotalShadow::HideAfterTime);
}
REGISTER_COMPONENT(UITotalShadow);

namespace {
// Runs during static initialisation and fills the level code's two callbacks. The hide callback
// takes the delayed path even for a delay of 0.
[[maybe_unused]] const bool shadowLinked = [] {
    LevelLinks::owners.showShadow = [](float speed) { UITotalShadow::OnShowShadow(speed); };
    LevelLinks::owners.hideShadow = [](float speed, float delay) {
        UITotalShadow::OnHideShadow(speed, delay);
    };
    return true;
}();
}  // namespace
