/*
 * Cuts the hero's health on contact and then destroys its own object; a collider that
 * HeroHits::From does not resolve to a hero leaves it in place for a later touch.
 */
#include "world/onedamage.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void onedamage::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = HeroHits::From(this, other);
    if (!hero) return;
    int health = Hero::Health(hero);
    Hero::CutHealth(hero, health < 10 ? health - 1 : 10, true);
    Destroy(gameObject());
}

void onedamage::Reflect(Fields<onedamage>& f) { (void)f; }
REGISTER_COMPONENT(onedamage);
