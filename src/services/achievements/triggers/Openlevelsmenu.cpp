/*
 * Reports the pair "Men" and "Menu" from Start, with no condition.
 */
#include "services/achievements/triggers/Openlevelsmenu.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(Openlevelsmenu);

void Openlevelsmenu::Reflect(Fields<Openlevelsmenu>&) {}

void Openlevelsmenu::Start() { Report("Men", "Menu"); }
