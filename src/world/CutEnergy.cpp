/*
 * Asks the entries tracker whether an arriving collider means the hero came in, and cuts his
 * energy if so; departures go to the same tracker.
 */
#include "world/CutEnergy.h"

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void CutEnergy::OnTriggerEnter2D(Collider2D* other) {
    if (Character* hero = entries.Enter(other)) Hero::CutEnergy(hero, energy);
}

void CutEnergy::OnTriggerExit2D(Collider2D* other) { entries.Exit(other); }

void CutEnergy::Reflect(Fields<CutEnergy>& f) { f("energy", &CutEnergy::energy); }
REGISTER_COMPONENT(CutEnergy);
