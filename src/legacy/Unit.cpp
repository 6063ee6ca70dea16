#include "legacy/Unit.h"

#include "hero/Hero.h"
#include "legacy/Effects.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Unit::ReceiveDamage() { Die(); }
void Unit::Die() { Remove(gameObject()); }

void Unit::OnTriggerEnter2D(Collider2D* other) {
    // The current hero walking into an old unit sweeps it away.
    if (other && Hero::Of(other)) Remove(gameObject());
}

void Unit::Reflect(Fields<Unit>& f) {
    f.Method("ReceiveDamage", &Unit::ReceiveDamage);
    f.Method("Die", &Unit::Die);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Unit, "Unit");
