/*
 * Reports "Com5" with "Com_006" on each entry that passes IsHeroBody; other colliders return
 * early.
 */
#include "services/achievements/triggers/OpenlevelsAchivs5.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs5);

void OpenlevelsAchivs5::Reflect(Fields<OpenlevelsAchivs5>&) {}

void OpenlevelsAchivs5::OnTriggerEnter2D(Collider2D* other) {
    if (!IsHeroBody(other)) return;
    Report("Com5", "Com_006");
}
