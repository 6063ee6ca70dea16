/*
 * Reports "Com8" with "Com_009" from Start; the second number runs one ahead.
 */
#include "services/achievements/triggers/OpenlevelsAchivs8.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs8);

void OpenlevelsAchivs8::Reflect(Fields<OpenlevelsAchivs8>&) {}

void OpenlevelsAchivs8::Start() { Report("Com8", "Com_009"); }
