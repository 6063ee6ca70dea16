/*
 * Reacts to the first hero that touches its trigger, then removes its object.
 */
#include "world/BigEnergy.h"

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void BigEnergy::OnTriggerEnter2D(Collider2D* other) {
    auto* hero = other ? Hero::Of(other->gameObject()) : nullptr;
    if (taken_ || !hero) return;
    // Set before Destroy so that a further contact cannot count again.
    taken_ = true;
    Hero::SetEnergy(hero, 5);
    Destroy(gameObject());
}

void BigEnergy::Reflect(Fields<BigEnergy>& /*f*/) {}
REGISTER_COMPONENT(BigEnergy);
