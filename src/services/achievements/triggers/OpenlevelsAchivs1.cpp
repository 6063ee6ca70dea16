/*
 * Start reports one count under Com1_Com_002, with no contact needed.
 */
#include "services/achievements/triggers/OpenlevelsAchivs1.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs1);

void OpenlevelsAchivs1::Reflect(Fields<OpenlevelsAchivs1>&) {}

void OpenlevelsAchivs1::Start() { Report("Com1", "Com_002"); }
