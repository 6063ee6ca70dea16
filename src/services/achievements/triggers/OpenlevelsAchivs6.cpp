/*
 * Reports "Com6" with "Com_007" on each entry that passes IsHeroBody, keeping no record of earlier
 * ones.
 */
#include "services/achievements/triggers/OpenlevelsAchivs6.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs6);

void OpenlevelsAchivs6::Reflect(Fields<OpenlevelsAchivs6>&) {}

void OpenlevelsAchivs6::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com6", "Com_007");
}
