#include "ui/UIHealthBar.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

REGISTER_COMPONENT(UIHealthBar);
