/*
 * Counts hero-body contacts under the key Com_Com_001; contacts by other colliders are dropped.
 */
#include "services/achievements/triggers/OpenlevelsAchivs.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs);

void OpenlevelsAchivs::Reflect(Fields<OpenlevelsAchivs>&) {}

void OpenlevelsAchivs::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com", "Com_001");
}
