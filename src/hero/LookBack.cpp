/*
 * Flies a camera to posB and back, holding the hero from Begin to End. Update treats both legs
 * alike by swapping the two points at the far end, and tells arrival by the distance no longer
 * shrinking. End runs after the return leg or early through a skip, and in both cases frees the
 * hero and destroys the object.
 */
#include "hero/LookBack.h"

#include <utility>

#include "hero/Hero.h"
#include "level/LevelLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void LookBack::Begin() {
    started = true;
    back = false;
    if (Character* hero = Hero::Active()) Hero::LockPlayer(hero, true);
}

void LookBack::End() {
    LevelLinks::SkipBreak();
    if (Character* hero = Hero::Active()) Hero::LockPlayer(hero, false);
    Destroy(gameObject());
}

void LookBack::Update() {
    if (!started) return;
    const float dt = Time::deltaTime();
    // The rest is taken at the far end only, since back is set there; once pause runs out the
    // return leg starts.
    if (pause > 0 && back) {
        pause -= dt;
        return;
    }
    Vector3 p = transform()->position();
    Vector2 at{p.x, p.y};
    float d = Vector2::Distance(at, posB);
    // A fast step may jump past the target: with 0.1 left and a step of 0.3 the camera lands 0.2
    // beyond, and as 0.2 is not below 0.1 the leg ends.
    if (d < lastDistance) {
        lastDistance = d;
        if (d >= 1e-5f) {
            Vector2 step = (posB - at).normalized() * (speed * dt);
            transform()->SetPosition({at.x + step.x, at.y + step.y, p.z});
        }
        return;
    }
    if (back) {
        started = false;
        End();
        return;
    }
    // Reset above the new leg's length, or the first check would end the return at once.
    lastDistance = 999;
    back = true;
    std::swap(posA, posB);
}

void LookBack::Reflect(Fields<LookBack>& f) {
    f("posA", &LookBack::posA);
    f("posB", &LookBack::posB);
    f("speed", &LookBack::speed);
    f("pause", &LookBack::pause);
    f("started", &LookBack::started);
    f("back", &LookBack::back);
    f("lastDistance", &LookBack::lastDistance);
    f.Method("Begin", &LookBack::Begin);
    f.Method("End", &LookBack::End);
}
REGISTER_COMPONENT(LookBack);
