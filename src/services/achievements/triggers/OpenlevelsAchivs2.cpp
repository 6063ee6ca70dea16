/*
 * Reports "Com2" with "Com_003" on each entry that passes IsHeroBody; the second number runs one
 * ahead.
 */
#include "services/achievements/triggers/OpenlevelsAchivs2.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs2);

void OpenlevelsAchivs2::Reflect(Fields<OpenlevelsAchivs2>&) {}

void OpenlevelsAchivs2::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com2", "Com_003");
}
