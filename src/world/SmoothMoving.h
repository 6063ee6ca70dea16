#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Sticky ground: slows the hero standing in it and hurts a little every second.
class SmoothMoving : public Behaviour {
public:
    float smoothRate = 2;
    float smoothTime = 1;
    float smoothDelay = 1;
    int damage = 0;
    float _smoothDelay = 0;

    static void Reflect(Fields<SmoothMoving>& f);

protected:
    void FixedUpdate() override;
    void OnTriggerStay2D(Collider2D* other) override;
};
