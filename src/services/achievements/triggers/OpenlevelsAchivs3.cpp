/*
 * Reports "Com3" with "Com_004" whenever a collider that passes IsHeroBody enters, repeats
 * included.
 */
#include "services/achievements/triggers/OpenlevelsAchivs3.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs3);

void OpenlevelsAchivs3::Reflect(Fields<OpenlevelsAchivs3>&) {}

void OpenlevelsAchivs3::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com3", "Com_004");
}
