/*
 * Counts down on a placed object, then releases the shot assigned to it: the shot is moved here,
 * turned upright, given `damage` and switched on, after which this object is destroyed. The
 * countdown stands still while the active hero is locked.
 */
#include "enemies/AfterTimeSpawn.h"

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void AfterTimeSpawn::Start() {
    if (effect) Instantiate(effect, transform()->position());
}

void AfterTimeSpawn::Update() {
    Character* hero = Hero::Active();
    if (hero && Hero::IsLocked(hero)) return;
    time -= Time::deltaTime();
    if (time > 0) return;
    if (bullet) {
        Transform* t = bullet->transform();
        // Detached first, so that a shot kept as a child does not go down with this object.
        t->SetParent(nullptr);
        t->SetPosition(transform()->position());
        t->SetEulerAngles({0, 0, 0});
        bullet->SetDamage(float(damage));
        bullet->gameObject()->SetActive(true);
    }
    Destroy(gameObject());
    SetEnabled(false);
}

void AfterTimeSpawn::Reflect(Fields<AfterTimeSpawn>& f) {
    f("damage", &AfterTimeSpawn::damage);
    f("bullet", &AfterTimeSpawn::bullet);
    f("time", &AfterTimeSpawn::time);
    f("effect", &AfterTimeSpawn::effect);
}
REGISTER_COMPONENT(AfterTimeSpawn);
