/*
 * Reports "Com7" with "Com_008" for each entering collider that passes IsHeroBody, even after an
 * earlier report.
 */
#include "services/achievements/triggers/OpenlevelsAchivs7.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs7);

void OpenlevelsAchivs7::Reflect(Fields<OpenlevelsAchivs7>&) {}

void OpenlevelsAchivs7::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com7", "Com_008");
}
