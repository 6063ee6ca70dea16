/*
 * Connects the energy signal to UpdateBar at program start, so senders need no reference to the
 * bar.
 */
#include "ui/UIEnergyBar.h"

#include "level/LevelSignals.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

REGISTER_COMPONENT(UIEnergyBar);

namespace {
[[maybe_unused]] const bool energyConnected = [] {
    LevelSignals::energyShown.Connect(&UIEnergyBar::UpdateBar);
    return true;
}();
}  // namespace
