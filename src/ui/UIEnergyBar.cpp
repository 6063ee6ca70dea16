#include "ui/UIEnergyBar.h"

#include "platform/Codecs.h"

void UIEnergyBar::UpdateBar(int value) {
    if (!bar) return;
    bar->shownValue = value;
}

void UIEnergyBar::Awake() { bar = this; }

void UIEnergyBar::Reflect(Fields<UIEnergyBar>& f) { f("shownValue", &UIEnergyBar::shownValue); }
REGISTER_COMPONENT(UIEnergyBar);
