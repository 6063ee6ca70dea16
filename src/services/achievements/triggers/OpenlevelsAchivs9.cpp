/*
 * Reports "Com9" with "Com_010" on each entry that passes IsHeroBody; the second number is padded
 * to three digits.
 */
#include "services/achievements/triggers/OpenlevelsAchivs9.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs9);

void OpenlevelsAchivs9::Reflect(Fields<OpenlevelsAchivs9>&) {}

void OpenlevelsAchivs9::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com9", "Com_010");
}
