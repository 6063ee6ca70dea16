#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A zone where a death allows no revive on the spot: a rectangle of half-sizes around the object.
class KillNonRevive : public Behaviour {
public:
    float maxOffsetX = 0;
    float maxOffsetY = 0;

    // True when the hero stands in none of the scene's zones.
    static bool CheckZones();
    bool InTheArea(Vector2 point) const;

    static void Reflect(Fields<KillNonRevive>& f);
};
