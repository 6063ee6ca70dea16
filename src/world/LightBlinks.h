#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/Light2D.h"

// A point light flickering around intensity 1, one step every `timeToInvoke` seconds.
class LightBlink2 : public Behaviour {
public:
    Ref<Light2D> pointLight;
    float timeToInvoke = 0;
    float range = 0.5f;
    float blinkTime = 1;
    float targetIntent = 0;
    float blinkDelay = 0;

    void SimpleMethod();

    static void Reflect(Fields<LightBlink2>& f);

protected:
    void Start() override;
};

// The same flicker every physics step; phones go without it (the light's object is switched off).
class LightBlink : public Behaviour {
public:
    Ref<Light2D> pointLight;
    float range = 0.5f;
    float targetIntent = 0;
    float blinkTime = 1;
    float blinkDelay = 0;

    static void Reflect(Fields<LightBlink>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;
};

// One flicker step: ease toward the target, and draw a new target when the budget runs out.
void BlinkStep(Light2D* light, float& targetIntent, float& blinkDelay, float range, float blinkTime);
