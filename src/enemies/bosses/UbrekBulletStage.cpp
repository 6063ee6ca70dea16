/*
 * Flies a shot to a fixed target and releases the next stage there. Nothing moves until SetData
 * has given the target's x and set init. FixedUpdate then steps toward the target, pausing while
 * the hero is locked, and on arrival frees nextStage, spawns the effect and destroys the shot.
 */
#include "enemies/bosses/UbrekBulletStage.h"

#include <cmath>

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void UbrekBulletStage::SetData(float xOffset) {
    // Used as a world x, not added to the shot's own position.
    target.x = xOffset;
    init = true;
}

void UbrekBulletStage::FixedUpdate() {
    Character* hero = Hero::Active();
    if (!init || (hero && Hero::IsLocked(hero))) return;
    Vector3 p = transform()->position();
    Vector3 d = target - p;
    float m = d.magnitude();
    if (m > 0.00001f) {
        transform()->SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f - 90});
        // Capped at the distance left so the shot cannot overshoot: speed 10 over 0.02 seconds is
        // 0.2, but with 0.15 left it moves 0.15.
        float step = std::min(speed * Time::deltaTime(), m);
        transform()->SetPosition(p + d * (step / m));
    }
    if ((target - transform()->position()).magnitude() > 0.1f) return;
    // Detached so that it outlives the shot, and set upright because the shot was turned along its
    // flight.
    if (nextStage) {
        nextStage->SetActive(true);
        nextStage->transform()->SetParent(nullptr, true);
        nextStage->transform()->SetEulerAngles({0, 0, 0});
    }
    if (effect)
        if (GameObject* e = Instantiate(effect, transform()->position())) Destroy(e, 1);
    Destroy(gameObject());
    // Keeps the arrival from running a second time.
    SetEnabled(false);
}

void UbrekBulletStage::Reflect(Fields<UbrekBulletStage>& f) {
    f("target", &UbrekBulletStage::target);
    f("speed", &UbrekBulletStage::speed);
    f("nextStage", &UbrekBulletStage::nextStage);
    f("effect", &UbrekBulletStage::effect);
    f("init", &UbrekBulletStage::init);
}
REGISTER_COMPONENT(UbrekBulletStage);
