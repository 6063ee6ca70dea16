/*
 * Ends a stone on its first contact with the hero or a TargetedBullet: debris is spawned at its
 * position, a touching hero loses health, and the object is destroyed. Other colliders leave it
 * intact.
 */
#include "world/onedamagestone.h"

#include "enemies/TargetedBullet.h"
#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void onedamagestone::OnTriggerEnter2D(Collider2D* other) {
    // Removal may take effect later than the Destroy call, so enterDebris keeps a further contact
    // from bursting the stone twice.
    if (enterDebris || !other) return;
    Character* hero = HeroHits::From(this, other);
    // A shot is removed as it bursts the stone; the check comes first so the shot is consumed.
    TargetedBullet* shot = hero ? nullptr : other->gameObject()->GetComponent<TargetedBullet>();
    if (shot) shot->KillBullet();
    if (!hero && !shot) return;
    if (debrisEffect) Instantiate(debrisEffect, transform()->position());
    if (hero) Hero::CutHealth(hero, damage, true);
    enterDebris = true;
    Destroy(gameObject());
}

void onedamagestone::Reflect(Fields<onedamagestone>& f) {
    f("debrisEffect", &onedamagestone::debrisEffect);
    f("damage", &onedamagestone::damage);
    f("enterDebris", &onedamagestone::enterDebris);
}
REGISTER_COMPONENT(onedamagestone);
