/*
 * Varies speed and direction once in `Start`, then moves the object in its own axes every frame
 * until `lifeTime` runs out.
 */
#include "world/FallEffect.h"

#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void FallEffect::Start() {
    // Added to the set speed: speed 1 with a value of 0.25 gives 0.75 to 1.25.
    if (randomSpeed) speed += Random::Range(-randomSpeedValue, randomSpeedValue);
    if (randomVector) {
        // Four chances in ten to drift the other way.
        if (Random::Range(0, 10) > 5)
            fallVector -= randomVectorValue;
        else
            fallVector += randomVectorValue;
    }
}

void FallEffect::Update() {
    // The field itself is the countdown, so a life of zero or less ends on the first update,
    // before any movement.
    lifeTime -= Time::deltaTime();
    if (lifeTime <= 0) {
        Destroy(gameObject());
        return;
    }
    Vector2 step = fallVector * speed * Time::deltaTime();
    Vector2 world = transform()->TransformDirection(step);
    transform()->Translate({world.x, world.y, 0});
}

void FallEffect::Reflect(Fields<FallEffect>& f) {
    f("fallVector", &FallEffect::fallVector);
    f("speed", &FallEffect::speed);
    f("randomSpeed", &FallEffect::randomSpeed);
    f("randomSpeedValue", &FallEffect::randomSpeedValue);
    f("randomVector", &FallEffect::randomVector);
    f("randomVectorValue", &FallEffect::randomVectorValue);
    f("lifeTime", &FallEffect::lifeTime);
}
REGISTER_COMPONENT(FallEffect);
