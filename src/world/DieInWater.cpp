/*
 * Spawns a splash parented to the hero when he enters, then ignores entries until the one-second
 * cooldown, lowered in each fixed step, has run out.
 */
#include "world/DieInWater.h"

#include "hero/Character.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

void DieInWater::FixedUpdate() { cooldown -= Time::fixedDeltaTime(); }

void DieInWater::OnTriggerEnter2D(Collider2D* other) {
    auto* hero = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (!hero || cooldown > 0) return;
    // The actor and the count are recorded even when no effect is set.
    actor = hero;
    cooldown = 1;
    ++splashes;
    if (waterEffect) Instantiate(waterEffect, hero->transform()->position(), {}, hero->transform());
}

void DieInWater::Reflect(Fields<DieInWater>& f) {
    f("waterEffect", &DieInWater::waterEffect);
    f.State("actor", &DieInWater::actor);
    f.State("cooldown", &DieInWater::cooldown);
    f.State("splashes", &DieInWater::splashes);
}
REGISTER_COMPONENT(DieInWater);
