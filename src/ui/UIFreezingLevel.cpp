/*
 * Connects two signals at program start: one passes values to UpdateBar, the other calls Show,
 * which activates freezingBar if it is not active yet and does nothing when no bar is registered.
 */
#include "ui/UIFreezingLevel.h"

#include "level/LevelSignals.h"
#include "platform/core/Codecs.h"

void UIFreezingLevel::Show() {
    if (!bar || !bar->freezingBar) return;
    if (!bar->freezingBar->activeSelf()) bar->freezingBar->SetActive(true);
}

void UIFreezingLevel::Reflect(Fields<UIFreezingLevel>& f) {
    f("freezingBar", &UIFreezingLevel::freezingBar);
    UIValueBar<UIFreezingLevel>::Reflect(f);
}
REGISTER_COMPONENT(UIFreezingLevel);

namespace {
[[maybe_unused]] const bool freezingConnected = [] {
    LevelSignals::freezingShown.Connect(&UIFreezingLevel::UpdateBar);
    LevelSignals::freezingBarOpened.Connect(&UIFreezingLevel::Show);
    return true;
}();
}  // namespace
