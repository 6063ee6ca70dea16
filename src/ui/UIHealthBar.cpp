/*
 * Registers the bar and, during static initialization, connects the inherited UpdateBar to the
 * healthShown signal.
 */
#include "ui/UIHealthBar.h"

#include "level/LevelSignals.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

REGISTER_COMPONENT(UIHealthBar);

namespace {
[[maybe_unused]] const bool healthConnected = [] {
    LevelSignals::healthShown.Connect(&UIHealthBar::UpdateBar);
    return true;
}();
}  // namespace
