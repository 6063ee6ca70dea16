/*
 * Stuns and damages the boss when he comes within 0.5 of this object, then waits out a cooldown
 * before it can do so again.
 */
#include "enemies/bosses/UbrekTriggerStun.h"

#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/BossUbrek.h"
#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void UbrekTriggerStun::FixedUpdate() {
    BossRoom* room = BossRoom::bossRoom.get();
    if (!Hero::Active() || !room || !room->currentBoss) return;
    // For a boss of another type the cast gives null, and the reference already held is kept.
    if (auto* boss = dynamic_cast<BossUbrek*>(room->currentBoss.get())) ubrek = boss;
    if (!ubrek) return;
    // Runs down only while there are a hero, a room and a current boss. The step that uses it up
    // returns as well, so the trap is ready one step later.
    if (stunCooldown > 0) {
        stunCooldown -= Time::deltaTime();
        return;
    }
    if ((ubrek->transform()->position() - transform()->position()).magnitude() >= 0.5f) return;
    stunCooldown = 10;
    ubrek->TakeInstaStun(ubrekStun);
    ubrek->TakeInstantDamage(5);
}

void UbrekTriggerStun::Reflect(Fields<UbrekTriggerStun>& f) {
    f("ubrek", &UbrekTriggerStun::ubrek);
    f("ubrekStun", &UbrekTriggerStun::ubrekStun);
    f("stunCooldown", &UbrekTriggerStun::stunCooldown);
}
REGISTER_COMPONENT(UbrekTriggerStun);
