#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The square of the arena in which Sildra may shadow-step at the hero.
class SildraRoom : public Behaviour {
public:
    static inline Ref<SildraRoom> sildraRoom;

    float maxOffset = 10;

    // False while there is no room.
    static bool IsInArea(Vector3 point);
    bool _IsInArea(Vector3 point) const;

    static void Reflect(Fields<SildraRoom>& f);

protected:
    void Awake() override;
};
