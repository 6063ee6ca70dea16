/*
 * Cuts 10 health when HeroHits::From finds a hero behind the collider, and destroys its own object
 * whether or not it did.
 */
#include "world/onedamage2.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void onedamage2::OnTriggerEnter2D(Collider2D* other) {
    if (Character* hero = HeroHits::From(this, other)) Hero::CutHealth(hero, 10, true);
    Destroy(gameObject());
}

void onedamage2::Reflect(Fields<onedamage2>& f) { (void)f; }
REGISTER_COMPONENT(onedamage2);
