#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A boss room's hook that ends the level through its exit.
class BossRoomUtils : public Behaviour {
public:
    void TriggerNextLevel();

    static void Reflect(Fields<BossRoomUtils>& f);
};
