/*
 * Passes its own object to Remove when a collider that has a Bullet enters it; a null or other
 * collider is ignored.
 */
#include "legacy/die.h"

#include "legacy/Bullet.h"
#include "legacy/Effects.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void die::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->GetComponent<Bullet>()) Remove(gameObject());
}

void die::Reflect(Fields<die>& f) { f.Base<Unit>(); }

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::die, "die");
