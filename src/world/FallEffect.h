#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A falling leaf or snowflake: drifts for a limited life, then goes.
class FallEffect : public Behaviour {
public:
    Vector2 fallVector{-0.25f, -1};
    float speed = 1;
    bool randomSpeed = false;
    float randomSpeedValue = 0;
    bool randomVector = false;
    Vector2 randomVectorValue;
    float lifeTime = 4;

    static void Reflect(Fields<FallEffect>& f);

protected:
    void Start() override;
    void Update() override;
};
