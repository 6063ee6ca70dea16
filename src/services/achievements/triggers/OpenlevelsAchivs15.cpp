/*
 * Start reports one count under Com15_Com_016, with no contact needed.
 */
#include "services/achievements/triggers/OpenlevelsAchivs15.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs15);

void OpenlevelsAchivs15::Reflect(Fields<OpenlevelsAchivs15>&) {}

void OpenlevelsAchivs15::Start() { Report("Com15", "Com_016"); }
