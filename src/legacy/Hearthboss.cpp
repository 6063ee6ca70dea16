#include "legacy/Hearthboss.h"

#include "legacy/Effects.h"
#include "legacy/Monsterr.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Hearthboss::OnTriggerEnter2D(Collider2D* other) {
    Monsterr* boss = other ? other->GetComponent<Monsterr>() : nullptr;
    if (!boss || taken_) return;
    taken_ = true;  // one heart, one loss, however many of the boss's shapes touch it
    boss->Lives(boss->lives - 1);
    Remove(gameObject());
}

void Hearthboss::Reflect(Fields<Hearthboss>& /*f*/) {}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Hearthboss, "Hearthboss");
