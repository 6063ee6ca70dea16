/*
 * Reports a hero contact under FinderSword_Sword_001, then disables the linked collider to stop
 * further contacts through it.
 */
#include "services/achievements/triggers/FinderSword.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(FinderSword);

void FinderSword::Reflect(Fields<FinderSword>& f) {
    f("Collider", &FinderSword::Collider);
    f.Method("Offcollider", &FinderSword::Offcollider);
}

void FinderSword::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHero(other)) return;
    Report("FinderSword", "Sword_001");
    Offcollider();
}

void FinderSword::Offcollider() {
    // With no collider linked, later contacts count again.
    if (Collider) Collider->SetEnabled(false);
}
