/*
 * Gives one energy to the first hero whose collider enters, then destroys the object; `taken_` is
 * set before that, so later contacts in the same step add nothing.
 */
#include "world/Energy.h"

#include <string>

#include "hero/Hero.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void Energy::OnTriggerEnter2D(Collider2D* other) {
    auto* hero = other ? Hero::Of(other->gameObject()) : nullptr;
    if (taken_ || !hero) return;
    taken_ = true;
    Log::Info(std::to_string(Hero::Energy(hero)));
    Hero::SetEnergy(hero, Hero::Energy(hero) + 1);
    Destroy(gameObject());
}

void Energy::Reflect(Fields<Energy>& /*f*/) {}
REGISTER_COMPONENT(Energy);
