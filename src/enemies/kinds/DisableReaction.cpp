/*
 * Passes a hero's contact on to the fighter, whose own DisableReaction does the rest.
 */
#include "enemies/kinds/DisableReaction.h"

#include "enemies/kinds/EnemyGondraFighter.h"
#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void DisableReaction::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    // Without a preset fighter, the parent is searched on contact and the result kept; if none is
    // found, the contact is ignored.
    if (!gondra)
        if (Transform* parent = transform()->parent())
            gondra = parent->gameObject()->GetComponent<EnemyGondraFighter>();
    if (!gondra) return;
    if (Character* hero = HeroHits::From(this, other)) gondra->DisableReaction(hero);
}

void DisableReaction::Reflect(Fields<DisableReaction>& f) { f("gondra", &DisableReaction::gondra); }
REGISTER_COMPONENT(DisableReaction);
