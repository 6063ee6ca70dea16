/*
 * Makes a light flicker by easing its intensity toward a random target that is redrawn on a
 * countdown. Both components keep target and countdown in their own fields and lend them to
 * BlinkStep by reference. They differ in what drives the step: a self-renewing Invoke or the
 * physics update.
 */
#include "world/LightBlinks.h"

#include "platform/base/Mathf.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/services/Device.h"

void BlinkStep(Light2D* light, float& targetIntent, float& blinkDelay, float range, float blinkTime) {
    float step = Time::fixedDeltaTime();
    // With a step of 0.02 s the factor is 0.4, so a light at 0 with target 1 goes to 0.4, then
    // 0.64. The clamp prevents overshooting when the step exceeds 0.05 s.
    if (light) light->intensity += (targetIntent - light->intensity) * Mathf::Clamp01(step * 20);
    blinkDelay -= step;
    if (blinkDelay <= 0) {
        targetIntent = 1 + Random::Range(-range, range);
        blinkDelay = blinkTime;
    }
}

void LightBlink2::Start() { SimpleMethod(); }

void LightBlink2::SimpleMethod() {
    BlinkStep(pointLight.get(), targetIntent, blinkDelay, range, blinkTime);
    // Each call schedules the next, so the single call in Start keeps the flicker running.
    Invoke("SimpleMethod", timeToInvoke);
}

void LightBlink2::Reflect(Fields<LightBlink2>& f) {
    f("pointLight", &LightBlink2::pointLight);
    f("timeToInvoke", &LightBlink2::timeToInvoke).Range(0, 1e6);
    f("range", &LightBlink2::range);
    f("blinkTime", &LightBlink2::blinkTime);
    f("targetIntent", &LightBlink2::targetIntent);
    f("blinkDelay", &LightBlink2::blinkDelay);
    f.Method("SimpleMethod", &LightBlink2::SimpleMethod);
}
REGISTER_COMPONENT(LightBlink2);

void LightBlink::Awake() {
    if (Device::IsAndroid()) gameObject()->SetActive(false);
}

void LightBlink::FixedUpdate() { BlinkStep(pointLight.get(), targetIntent, blinkDelay, range, blinkTime); }

void LightBlink::Reflect(Fields<LightBlink>& f) {
    f("pointLight", &LightBlink::pointLight);
    f("range", &LightBlink::range);
    f("targetIntent", &LightBlink::targetIntent);
    f("blinkTime", &LightBlink::blinkTime);
    f("blinkDelay", &LightBlink::blinkDelay);
}
REGISTER_COMPONENT(LightBlink);
