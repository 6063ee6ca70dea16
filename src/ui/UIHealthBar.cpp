#include "ui/UIHealthBar.h"

#include "platform/Codecs.h"

void UIHealthBar::UpdateBar(int value) {
    if (!bar) return;
    bar->shownValue = value;
}

void UIHealthBar::Awake() { bar = this; }

void UIHealthBar::Reflect(Fields<UIHealthBar>& f) { f("shownValue", &UIHealthBar::shownValue); }
REGISTER_COMPONENT(UIHealthBar);
