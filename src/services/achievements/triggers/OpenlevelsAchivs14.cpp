/*
 * Counts hero-body contacts under Com14_Com_015; the condition's number is one above the link's.
 */
#include "services/achievements/triggers/OpenlevelsAchivs14.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs14);

void OpenlevelsAchivs14::Reflect(Fields<OpenlevelsAchivs14>&) {}

void OpenlevelsAchivs14::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com14", "Com_015");
}
