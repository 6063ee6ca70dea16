/*
 * Hurts the hero on contact and then destroys its own object, leaving debris if an effect is set.
 * Contacts that HeroHits::From does not resolve to a hero change nothing, so the object stays.
 */
#include "world/damageroot.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void damageroot::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = HeroHits::From(this, other);
    if (!hero) return;
    if (debrisEffect) Instantiate(debrisEffect, transform()->position());
    Hero::CutHealth(hero, damage, true);
    Destroy(gameObject());
}

void damageroot::Reflect(Fields<damageroot>& f) {
    f("debrisEffect", &damageroot::debrisEffect);
    f("damage", &damageroot::damage);
}
REGISTER_COMPONENT(damageroot);
