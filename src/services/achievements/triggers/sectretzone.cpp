/*
 * Reports "secretzone" with "secretzone_001" on each entry that passes IsHero, repeat entries
 * included.
 */
#include "services/achievements/triggers/sectretzone.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(sectretzone);

void sectretzone::Reflect(Fields<sectretzone>&) {}

void sectretzone::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHero(other)) return;
    Report("secretzone", "secretzone_001");
}
