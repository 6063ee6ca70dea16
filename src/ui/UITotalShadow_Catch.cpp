/*
 * Passes two events on to the static calls of UITotalShadow, using this component's own speed and
 * hide time.
 */
#include "ui/UITotalShadow_Catch.h"

#include "platform/core/Reflect.h"
#include "ui/UITotalShadow.h"

void UITotalShadow_Catch::OnCatchShadowEvent() {
    // With hideTime at zero or below, no hide is scheduled and the screen stays covered until
    // another call hides it.
    if (hideTime > 0)
        UITotalShadow::OnShowShadow(speed, hideTime);
    else
        UITotalShadow::OnShowShadow(speed);
}

void UITotalShadow_Catch::OffCatchShadowEvent() { UITotalShadow::OnHideShadow(speed); }

void UITotalShadow_Catch::Reflect(Fields<UITotalShadow_Catch>& f) {
    f("speed", &UITotalShadow_Catch::speed);
    f("hideTime", &UITotalShadow_Catch::hideTime);
    f.Method("OnCatchShadowEvent", &UITotalShadow_Catch::OnCatchShadowEvent);
    f.Method("OffCatchShadowEvent", &UITotalShadow_Catch::OffCatchShadowEvent);
}
REGISTER_COMPONENT(UITotalShadow_Catch);
