/*
 * Counts hero-body contacts under Com11_Com_012; the condition's number is one above the link's.
 */
#include "services/achievements/triggers/OpenlevelsAchivs11.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs11);

void OpenlevelsAchivs11::Reflect(Fields<OpenlevelsAchivs11>&) {}

void OpenlevelsAchivs11::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com11", "Com_012");
}
