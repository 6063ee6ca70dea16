#include "ui/UIEnergyBar.h"

#include "platform/Codecs.h"

REGISTER_COMPONENT(UIEnergyBar);
