/*
 * Forwards an event registered by name to the static call in NextLevel.
 */
#include "world/BossRoomUtils.h"

#include "platform/core/Reflect.h"
#include "world/NextLevel.h"

void BossRoomUtils::TriggerNextLevel() { NextLevel::TriggerNextLevel(); }

void BossRoomUtils::Reflect(Fields<BossRoomUtils>& f) {
    f.Method("TriggerNextLevel", &BossRoomUtils::TriggerNextLevel);
}
REGISTER_COMPONENT(BossRoomUtils);
