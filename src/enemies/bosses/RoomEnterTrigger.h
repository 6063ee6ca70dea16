#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class BossRoom;

// The entry of a boss arena: the hero's touch starts the fight unless one is running.
class RoomEnterTrigger : public Behaviour {
public:
    Ref<BossRoom> bossRoom;
    bool activeRoomTrigger = false;

    static void Reflect(Fields<RoomEnterTrigger>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
