/*
 * Counts hero-body contacts under Com10_Com_011; the condition's number is one above the link's.
 */
#include "services/achievements/triggers/OpenlevelsAchivs10.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs10);

void OpenlevelsAchivs10::Reflect(Fields<OpenlevelsAchivs10>&) {}

void OpenlevelsAchivs10::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com10", "Com_011");
}
