/*
 * Calls EnterBossRoom on its room when an object that belongs to the hero enters the trigger.
 */
#include "enemies/bosses/RoomEnterTrigger.h"

#include "enemies/bosses/BossRoom.h"
#include "hero/Hero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void RoomEnterTrigger::OnTriggerEnter2D(Collider2D* other) {
    // This class only reads activeRoomTrigger, so touches keep calling the room until something
    // else sets it.
    if (activeRoomTrigger || !other || !bossRoom) return;
    if (Hero::Of(other->gameObject())) bossRoom->EnterBossRoom();
}

void RoomEnterTrigger::Reflect(Fields<RoomEnterTrigger>& f) {
    f("bossRoom", &RoomEnterTrigger::bossRoom);
    f("activeRoomTrigger", &RoomEnterTrigger::activeRoomTrigger);
}
REGISTER_COMPONENT(RoomEnterTrigger);
