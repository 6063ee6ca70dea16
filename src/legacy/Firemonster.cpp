/*
 * Turns the hero's walk-in into one health lost and a restarted flame; entries sees both trigger
 * enters and exits, so several shapes of one hero count once.
 */
#include "legacy/Firemonster.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Firemonster::OnTriggerEnter2D(Collider2D* other) {
    Character* touching = entries.Enter(other);
    if (!touching || !HeroHits::First(this, touching)) return;
    if (Character* hero = Hero::Active()) Hero::CutHealth(hero, 1, true);
    if (firemonstr) {
        // Off first, because switching on an object that is already active would not restart it.
        firemonstr->SetActive(false);
        firemonstr->SetActive(true);
    }
}

void Firemonster::OnTriggerExit2D(Collider2D* other) { entries.Exit(other); }

void Firemonster::Reflect(Fields<Firemonster>& f) {
    f.Base<Unit>();
    f("firemonstr", &Firemonster::firemonstr);
    f("ybietsa", &Firemonster::ybietsa);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Firemonster, "Firemonster");
