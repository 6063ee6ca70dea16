/*
 * Makes the rock's contact its end: HeroHits::From decides whether the hero is hurt, and the rock
 * is destroyed either way.
 */
#include "world/Onerockdamage.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void Onerockdamage::OnTriggerEnter2D(Collider2D* other) {
    if (Character* hero = HeroHits::From(this, other)) Hero::CutHealth(hero, 10, true);
    Destroy(gameObject());
}

void Onerockdamage::Reflect(Fields<Onerockdamage>& f) { (void)f; }
REGISTER_COMPONENT(Onerockdamage);
