/*
 * Checks the distance between boss and hero on each update and triggers the boss's spell when they
 * are close.
 */
#include "enemies/bosses/UbrekTaran.h"

#include "enemies/bosses/BossUbrek.h"
#include "hero/Hero.h"
#include "platform/core/Reflect.h"

void UbrekTaran::Update() {
    Character* hero = Hero::Active();
    if (!hero || !ubrek) return;
    // Measured from one unit above the hero: with him at y 2, a boss straight over him at y 3.4 is
    // 0.4 away and strikes.
    Vector3 above = Hero::TransformOf(hero)->position() + Vector3{0, 1, 0};
    if ((ubrek->transform()->position() - above).magnitude() <= 0.5f) ubrek->TriggerSpellID1();
}

void UbrekTaran::Reflect(Fields<UbrekTaran>& f) {
    f("ubrek", &UbrekTaran::ubrek);
    f("damage", &UbrekTaran::damage);
    f("stun", &UbrekTaran::stun);
}
REGISTER_COMPONENT(UbrekTaran);
