/*
 * Registers a component with no reflected fields and no per-frame work.
 */
#include "ui/UIComboCounter.h"

#include "platform/core/Reflect.h"

void UIComboCounter::Reflect(Fields<UIComboCounter>& /*f*/) {}
REGISTER_COMPONENT(UIComboCounter);
