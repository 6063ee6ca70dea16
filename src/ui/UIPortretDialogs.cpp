#include "ui/UIPortretDialogs.h"

void UIPortretDialogs::Reflect(Fields<UIPortretDialogs>& /*f*/) {}
REGISTER_COMPONENT(UIPortretDialogs);
