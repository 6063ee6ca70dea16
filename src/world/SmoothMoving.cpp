/*
 * Slows and hurts a hero who stays inside the trigger, once per smoothDelay. FixedUpdate runs the
 * cooldown down, and OnTriggerStay2D acts when it is used up.
 */
#include "world/SmoothMoving.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

void SmoothMoving::FixedUpdate() { _smoothDelay -= Time::fixedDeltaTime(); }

void SmoothMoving::OnTriggerStay2D(Collider2D* other) {
    if (_smoothDelay > 0 || !other) return;
    Character* hero = HeroHits::From(this, other);
    if (!hero) return;
    Hero::SetSmooth(hero, smoothTime, smoothRate);
    // Restarted only after a hero was found, so other colliders in the area do not use up the
    // cooldown.
    _smoothDelay = smoothDelay;
    // One is added to the field, so the default damage of 0 still asks for a cut of 1.
    Hero::CutHealth(hero, damage + 1, true);
}

void SmoothMoving::Reflect(Fields<SmoothMoving>& f) {
    f("smoothRate", &SmoothMoving::smoothRate);
    f("smoothTime", &SmoothMoving::smoothTime);
    f("smoothDelay", &SmoothMoving::smoothDelay);
    f("damage", &SmoothMoving::damage);
    f.State("_smoothDelay", &SmoothMoving::_smoothDelay);
}
REGISTER_COMPONENT(SmoothMoving);
