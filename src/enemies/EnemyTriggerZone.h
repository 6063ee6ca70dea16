#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A box that latches once the hero has been inside it; the hero's death clears every zone.
class EnemyTriggerZone : public Behaviour {
public:
    bool isTriggered = false;
    float maxOffsetX = 0;
    float maxOffsetY = 0;

    bool InTheArea(Vector2 point) const;
    static void CleanZones();

    static void Reflect(Fields<EnemyTriggerZone>& f);

protected:
    void FixedUpdate() override;
};
