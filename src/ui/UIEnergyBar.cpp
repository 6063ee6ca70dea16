#include "ui/UIEnergyBar.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

REGISTER_COMPONENT(UIEnergyBar);
