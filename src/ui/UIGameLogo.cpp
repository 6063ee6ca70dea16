/*
 * Turns the logo group on at the first enable; the static isLoaded flag makes later enables return
 * early.
 */
#include "ui/UIGameLogo.h"

#include "platform/core/Reflect.h"

void UIGameLogo::OnEnable() {
    if (isLoaded) return;
    isLoaded = true;
    if (logoGroup) logoGroup->SetActive(true);
}

void UIGameLogo::Reflect(Fields<UIGameLogo>& f) { f("logoGroup", &UIGameLogo::logoGroup); }
REGISTER_COMPONENT(UIGameLogo);
