/*
 * Runs `lifeTime` down on fixed steps, then leaves the optional effect in place and destroys the
 * object. The time stands still while the hero is locked, but runs on when there is no hero.
 */
#include "enemies/AISummon.h"

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void AISummon::FixedUpdate() {
    Character* hero = Hero::Active();
    if (hero && Hero::IsLocked(hero)) return;
    lifeTime -= Time::deltaTime();
    if (lifeTime > 0) return;
    if (effect) Instantiate(effect, transform()->position());
    Destroy(gameObject());
    // Stops further steps from spawning the effect again before the object is gone.
    SetEnabled(false);
}

void AISummon::Reflect(Fields<AISummon>& f) {
    f("lifeTime", &AISummon::lifeTime);
    f("effect", &AISummon::effect);
}
REGISTER_COMPONENT(AISummon);
