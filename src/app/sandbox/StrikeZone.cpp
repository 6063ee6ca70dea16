/*
 * Turns the entry of the hero's capsule into one area hit centred on the zone's own position, not
 * on the hero. Destructable props are hit first, then the enemies within the same `range`.
 */
#include "app/sandbox/StrikeZone.h"

#include "enemies/Enemy.h"
#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "world/Destructable.h"

void StrikeZone::OnTriggerEnter2D(Collider2D* other) {
    // Once per entry of the hero's body, as one swing.
    if (!other || !other->IsExactly<CapsuleCollider2D>() || !Hero::Of(other->gameObject())) return;
    // Counts entries, even those that hit nothing.
    ++strikes;
    Vector3 p = transform()->position();
    Destructable::TakeDamageSplash(damage, {p.x, p.y}, range);
    for (Enemy* enemy : Enemy::GetAtPoint({p.x, p.y}, range)) enemy->TakeDamage(damage);
}

void StrikeZone::Reflect(Fields<StrikeZone>& f) {
    f("damage", &StrikeZone::damage);
    f("range", &StrikeZone::range);
    f.State("strikes", &StrikeZone::strikes);
}
REGISTER_COMPONENT(StrikeZone);
