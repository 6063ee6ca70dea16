/*
 * Cuts the hero's health by a reflected amount when `entries` yields a hero and HeroHits::First
 * accepts the hit.
 */
#include "world/yronotmobof2.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void yronotmobof2::OnTriggerEnter2D(Collider2D* other) {
    if (Character* hero = entries.Enter(other); hero && HeroHits::First(this, hero))
        Hero::CutHealth(hero, health, true);
}

void yronotmobof2::OnTriggerExit2D(Collider2D* other) { entries.Exit(other); }

// The amount is set per area under this name and is 0 until then.
void yronotmobof2::Reflect(Fields<yronotmobof2>& f) { f("health", &yronotmobof2::health); }
REGISTER_COMPONENT(yronotmobof2);
