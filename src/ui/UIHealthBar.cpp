#include "ui/UIHealthBar.h"

#include "platform/Codecs.h"

REGISTER_COMPONENT(UIHealthBar);
