#include "ui/UICoinsCollector.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

void UICoinsCollector::UpdateCounter(int value) {
    if (!collector) return;
    collector->lastCount = value;
}

void UICoinsCollector::Awake() { collector = this; }

void UICoinsCollector::Reflect(Fields<UICoinsCollector>& f) {
    f.State("lastCount", &UICoinsCollector::lastCount);
}
REGISTER_COMPONENT(UICoinsCollector);
