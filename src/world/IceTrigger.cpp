#include "world/IceTrigger.h"

void IceTrigger::Reflect(Fields<IceTrigger>& /*f*/) {}
REGISTER_COMPONENT(IceTrigger);
