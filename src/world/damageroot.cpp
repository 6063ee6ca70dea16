#include "world/damageroot.h"

#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void damageroot::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = HeroOf(other);
    if (!hero || fired_) return;
    fired_ = true;
    if (debrisEffect) Instantiate(debrisEffect, transform()->position());
    hero->CutHealth(damage, true);
    Destroy(gameObject());
}

void damageroot::Reflect(Fields<damageroot>& f) {
    f("debrisEffect", &damageroot::debrisEffect);
    f("damage", &damageroot::damage);
}
REGISTER_COMPONENT(damageroot);
