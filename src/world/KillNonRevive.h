#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A no-revive zone: a death inside it offers no revive on the spot.
class KillNonRevive : public Behaviour {
public:
    float maxOffsetX = 0;
    float maxOffsetY = 0;

    // True when the hero stands in none of the scene's live, active zones (also without a hero).
    static bool CheckZones();
    bool InTheArea(Vector2 point) const;

    static void Reflect(Fields<KillNonRevive>& f);
};
