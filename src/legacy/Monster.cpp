/*
 * Replaces Unit's contact rule: a touching Bullet leads to ReceiveDamage, which by default removes
 * the monster, while the hero's touch does nothing.
 */
#include "legacy/Monster.h"

#include "legacy/Bullet.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Monster::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->GetComponent<Bullet>()) ReceiveDamage();
}

void Monster::Reflect(Fields<Monster>& f) { f.Base<Unit>(); }

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Monster, "Monster");
