#pragma once
#include <vector>

#include "enemies/bosses/LightStrike.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A light-sword connector that owns one light strike; Sildra clears them all when her first stage ends.
class SildraLightSword : public Behaviour {
public:
    static inline std::vector<Ref<SildraLightSword>> swordConnectors;

    Template strikePreff;
    Ref<LightStrike> currentStrike;

    // Each connector still there goes, with its strike.
    static void CleanStrikes();
    void CleanStrike();

    static void Reflect(Fields<SildraLightSword>& f);
};
