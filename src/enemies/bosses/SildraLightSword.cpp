/*
 * Removes light swords together with the strike each one holds. CleanStrikes walks the shared list
 * and hands each connector still alive to CleanStrike, which is also registered by name and clears
 * a single connector.
 */
#include "enemies/bosses/SildraLightSword.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void SildraLightSword::CleanStrikes() {
    // Copied: a connector's removal may come back to the registry.
    std::vector<Ref<SildraLightSword>> connectors = swordConnectors;
    for (const Ref<SildraLightSword>& connector : connectors)
        if (SildraLightSword* c = connector.get()) c->CleanStrike();
}

void SildraLightSword::CleanStrike() {
    // An empty reference means there is no strike to remove; the connector itself goes either way.
    if (LightStrike* strike = currentStrike.get()) Destroy(strike->gameObject());
    Destroy(gameObject());
}

void SildraLightSword::Reflect(Fields<SildraLightSword>& f) {
    f("strikePreff", &SildraLightSword::strikePreff);
    f("currentStrike", &SildraLightSword::currentStrike);
    f.Method("CleanStrike", &SildraLightSword::CleanStrike);
}
REGISTER_COMPONENT(SildraLightSword);
