#include "ui/UIHealthBar.h"

#include "platform/core/Codecs.h"

REGISTER_COMPONENT(UIHealthBar);
