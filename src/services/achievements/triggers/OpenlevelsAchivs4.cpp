/*
 * Reports "Com4" with "Com_005" from Start, without testing for a contact.
 */
#include "services/achievements/triggers/OpenlevelsAchivs4.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs4);

void OpenlevelsAchivs4::Reflect(Fields<OpenlevelsAchivs4>&) {}

void OpenlevelsAchivs4::Start() { Report("Com4", "Com_005"); }
