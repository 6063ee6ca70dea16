#include "ui/UIIntro.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

void UIIntro::PushIntro() {
    if (!intro) return;
    if (intro->fieldPanel) intro->fieldPanel->SetActive(true);
}

void UIIntro::Awake() { intro = this; }

void UIIntro::Reflect(Fields<UIIntro>& f) { f("fieldPanel", &UIIntro::fieldPanel); }
REGISTER_COMPONENT(UIIntro);
