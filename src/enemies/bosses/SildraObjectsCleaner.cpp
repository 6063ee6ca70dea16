/*
 * Clears the arena in one call, registered by name as CleanAll: first the connectors with the
 * strikes they hold, then LightStrike::RemoveAll.
 */
#include "enemies/bosses/SildraObjectsCleaner.h"

#include "enemies/bosses/LightStrike.h"
#include "enemies/bosses/SildraLightSword.h"
#include "platform/core/Reflect.h"

void SildraObjectsCleaner::CleanAll() {
    SildraLightSword::CleanStrikes();
    LightStrike::RemoveAll();
}

void SildraObjectsCleaner::Reflect(Fields<SildraObjectsCleaner>& f) {
    f.Method("CleanAll", &SildraObjectsCleaner::CleanAll);
}
REGISTER_COMPONENT(SildraObjectsCleaner);
