/*
 * Spawns an effect on the hero at the first touch and destroys itself; taken_ makes further
 * touches before the removal do nothing.
 */
#include "world/CollectableDummy.h"

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void CollectableDummy::OnTriggerEnter2D(Collider2D* other) {
    auto* hero = other ? Hero::Of(other->gameObject()) : nullptr;
    if (taken_ || !hero) return;
    taken_ = true;
    Vector3 p = Hero::TransformOf(hero)->position();
    // Parented to the hero, so it follows him from 0.65 above his position.
    if (effect) Instantiate(effect, {p.x, p.y + 0.65f, p.z}, {}, Hero::TransformOf(hero));
    Destroy(gameObject());
}

void CollectableDummy::Reflect(Fields<CollectableDummy>& f) { f("effect", &CollectableDummy::effect); }
REGISTER_COMPONENT(CollectableDummy);
