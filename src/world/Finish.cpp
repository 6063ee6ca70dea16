/*
 * Destroys its object when the active hero's own object enters; other objects, or having no active
 * hero, leave it alone.
 */
#include "world/Finish.h"

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void Finish::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = Hero::Active();
    if (other && hero && other->gameObject() == Hero::ObjectOf(hero)) Destroy(gameObject());
}

void Finish::Reflect(Fields<Finish>& /*f*/) {}
REGISTER_COMPONENT(Finish);
