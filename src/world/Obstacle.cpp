/*
 * Hurts the hero on entering the trigger, with delay as the countdown between hits.
 */
#include "world/Obstacle.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "world/HeroContact.h"

void Obstacle::FixedUpdate() { delay -= Time::fixedDeltaTime(); }

void Obstacle::OnTriggerEnter2D(Collider2D* other) {
    if (delay > 0) {
        // The entry is recorded even during the countdown, because OnTriggerExit2D reports leaving
        // to the same tracker; no damage follows from it.
        entries.Enter(other);
        return;
    }
    Character* hero = entries.Enter(other);
    if (!hero || !HeroHits::First(this, hero)) return;
    Hero::CutHealth(hero, 5, true);
    delay = 0.5f;
}

void Obstacle::OnTriggerExit2D(Collider2D* other) { entries.Exit(other); }

void Obstacle::Reflect(Fields<Obstacle>& f) { f("delay", &Obstacle::delay); }
REGISTER_COMPONENT(Obstacle);
