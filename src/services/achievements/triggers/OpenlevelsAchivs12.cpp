/*
 * Counts hero-body contacts under Com12_Com_013; the condition's number is one above the link's.
 */
#include "services/achievements/triggers/OpenlevelsAchivs12.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs12);

void OpenlevelsAchivs12::Reflect(Fields<OpenlevelsAchivs12>&) {}

void OpenlevelsAchivs12::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com12", "Com_013");
}
