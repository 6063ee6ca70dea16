/*
 * Reports the pair "Com16" and "Com_017" from Start, so no contact is needed.
 */
#include "services/achievements/triggers/OpenlevelsAchivs16.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(OpenlevelsAchivs16);

void OpenlevelsAchivs16::Reflect(Fields<OpenlevelsAchivs16>&) {}

void OpenlevelsAchivs16::Start() { Report("Com16", "Com_017"); }
