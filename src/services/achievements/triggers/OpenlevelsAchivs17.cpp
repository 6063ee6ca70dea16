/*
 * Reports "Com17" with "Com_018" each time a collider that passes IsHeroBody enters; nothing
 * blocks a repeat.
 */
#include "services/achievements/triggers/OpenlevelsAchivs17.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs17);

void OpenlevelsAchivs17::Reflect(Fields<OpenlevelsAchivs17>&) {}

void OpenlevelsAchivs17::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com17", "Com_018");
}
