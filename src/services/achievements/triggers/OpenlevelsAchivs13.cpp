/*
 * Counts hero-body contacts under Com13_Com_014; the condition's number is one above the link's.
 */
#include "services/achievements/triggers/OpenlevelsAchivs13.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs13);

void OpenlevelsAchivs13::Reflect(Fields<OpenlevelsAchivs13>&) {}

void OpenlevelsAchivs13::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com13", "Com_014");
}
