#include "ui/UIPortretDialogs.h"

#include "platform/core/Reflect.h"

void UIPortretDialogs::Reflect(Fields<UIPortretDialogs>& /*f*/) {}
REGISTER_COMPONENT(UIPortretDialogs);
