/*
 * Adds one health to the first hero that enters, then destroys the object; no upper limit is
 * applied before `Hero::SetHealth` gets the sum.
 */
#include "world/Hearth.h"

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void Hearth::OnTriggerEnter2D(Collider2D* other) {
    auto* hero = other ? Hero::Of(other->gameObject()) : nullptr;
    if (taken_ || !hero) return;
    taken_ = true;
    Hero::SetHealth(hero, Hero::Health(hero) + 1);
    Destroy(gameObject());
}

void Hearth::Reflect(Fields<Hearth>& /*f*/) {}
REGISTER_COMPONENT(Hearth);
