/*
 * Deals a single hit when the active hero's own object enters the trigger, with an optional upward
 * push and effect, then disarms itself through isTriggered.
 */
#include "enemies/bosses/LomisaDamageTrigger.h"

#include "hero/Character.h"
#include "hero/HeroHits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

void LomisaDamageTrigger::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = Character::activeCharacter.get();
    if (isTriggered || !hero || !other || other->gameObject() != hero->gameObject()) return;
    // A contact refused here returns before isTriggered is set, so a later one can still hurt.
    if (!HeroHits::First(this, hero)) return;
    hero->CutHealth(damage, true);
    // The push needs a grounded hero; one in the air takes the damage without it.
    if (useImpulse && hero->grounded() && hero->physics)
        hero->physics->AddForce({0, impulseForce}, ForceMode2D::Impulse);
    if (damageEffect) Instantiate(damageEffect, hero->transform()->position());
    isTriggered = true;
}

void LomisaDamageTrigger::Reflect(Fields<LomisaDamageTrigger>& f) {
    f("damage", &LomisaDamageTrigger::damage);
    f("isTriggered", &LomisaDamageTrigger::isTriggered);
    f("useImpulse", &LomisaDamageTrigger::useImpulse);
    f("impulseForce", &LomisaDamageTrigger::impulseForce);
    f("damageEffect", &LomisaDamageTrigger::damageEffect);
}
REGISTER_COMPONENT(LomisaDamageTrigger);
