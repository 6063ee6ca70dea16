#include "ui/UIEnergyBar.h"

#include "platform/core/Codecs.h"

REGISTER_COMPONENT(UIEnergyBar);
