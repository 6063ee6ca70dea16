/*
 * Cuts the hero's health by 5 when `entries` yields a hero and HeroHits::First accepts the hit.
 */
#include "world/yronotmobof.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void yronotmobof::OnTriggerEnter2D(Collider2D* other) {
    if (Character* hero = entries.Enter(other); hero && HeroHits::First(this, hero))
        Hero::CutHealth(hero, 5, true);
}

// Exits go to the same tracker as entries, so it sees both halves of a visit.
void yronotmobof::OnTriggerExit2D(Collider2D* other) { entries.Exit(other); }

void yronotmobof::Reflect(Fields<yronotmobof>& f) { (void)f; }
REGISTER_COMPONENT(yronotmobof);
