#include "ui/UILevelEnd.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

bool UILevelEnd::isActive() { return levelEnd && levelEnd->isEnabled; }

void UILevelEnd::ShowStatistics() {
    if (!levelEnd) return;
    levelEnd->isEnabled = true;
}

void UILevelEnd::Awake() { levelEnd = this; }

void UILevelEnd::Reflect(Fields<UILevelEnd>& f) { f.State("isEnabled", &UILevelEnd::isEnabled); }
REGISTER_COMPONENT(UILevelEnd);
