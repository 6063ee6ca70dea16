#include "world/OpenLevelMap.h"

#include <string>

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"

void OpenLevelMap::OpenLevel() {
    if (!handler) return;
    Prefs::SetInt("LevelVisible_" + std::to_string(handler->openLevelID), 1);
    // A crash while the next scene loads must not close the entry again.
    Prefs::Save();
}

void OpenLevelMap::Awake() { handler = this; }

void OpenLevelMap::Reflect(Fields<OpenLevelMap>& f) { f("openLevelID", &OpenLevelMap::openLevelID); }
REGISTER_COMPONENT(OpenLevelMap);
