#include "level/LevelHolds.h"

#include "services/input/UIInputManager.h"
#include "services/sound/TotalSound.h"

namespace {
// The services below the level hear of its holds through these.
[[maybe_unused]] const bool servicesInstalled = [] {
    TotalSound::screensMute = [] { return LevelHolds::PauseActive() || LevelHolds::BagOpen(); };
    UIInputManager::portraitShown = &LevelHolds::portraitShown;
    return true;
}();
}  // namespace
