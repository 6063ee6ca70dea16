/*
 * Feeds two coin labels by two routes. The level's count is pushed through a signal to a static
 * handler, which reaches the display through the shared collector handle; the bank is read from
 * Prefs on each fixed step.
 */
#include "ui/UICoinsCollector.h"

#include <string>

#include "level/LevelSignals.h"
#include "platform/animation/Animator.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UICoinsCollector::UpdateCounter(int value) {
    UICoinsCollector* c = collector.get();
    if (!c) return;
    if (c->count) c->count->text = std::to_string(value);
    // Restarts the animation only when the number changes, so a repeated value does not replay it.
    if (value != c->lastCount && c->anim) c->anim->Play("Impact", 0, 0);
    c->lastCount = value;
}

void UICoinsCollector::Awake() { collector = this; }

// The bank changes in the shop, on the death screen and at the level end; each shows within a step.
void UICoinsCollector::FixedUpdate() {
    if (ownCoins) ownCoins->text = std::to_string(Prefs::GetInt("coinsCollected", 0));
}

void UICoinsCollector::Reflect(Fields<UICoinsCollector>& f) {
    f("icon", &UICoinsCollector::icon);
    f("count", &UICoinsCollector::count);
    f("ownCoins", &UICoinsCollector::ownCoins);
    f("anim", &UICoinsCollector::anim);
    f.State("lastCount", &UICoinsCollector::lastCount);
}
REGISTER_COMPONENT(UICoinsCollector);

namespace {
// Connects during static initialisation, before Awake has set the collector; UpdateCounter's null
// check covers signals in that time.
[[maybe_unused]] const bool coinsConnected = [] {
    LevelSignals::coinsShown.Connect(&UICoinsCollector::UpdateCounter);
    return true;
}();
}  // namespace
