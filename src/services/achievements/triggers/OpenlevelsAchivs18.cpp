/*
 * Reports "Com18" with "Com_019" on each entry that passes IsHeroBody, and ignores other
 * colliders.
 */
#include "services/achievements/triggers/OpenlevelsAchivs18.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs18);

void OpenlevelsAchivs18::Reflect(Fields<OpenlevelsAchivs18>&) {}

void OpenlevelsAchivs18::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com18", "Com_019");
}
