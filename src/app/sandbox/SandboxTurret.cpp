/*
 * Counts down on each fixed step and fires one shot when the delay is over, the hero is alive and
 * he is near enough. `shots` counts what was fired and stops the turret once it reaches a
 * `maxShots` above 0.
 */
#include "app/sandbox/SandboxTurret.h"

#include <cmath>

#include "enemies/TargetedBullet.h"
#include "hero/Hero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void SandboxTurret::Reflect(Fields<SandboxTurret>& f) {
    f("shotPref", &SandboxTurret::shotPref);
    f("muzzle", &SandboxTurret::muzzle);
    f("fireRate", &SandboxTurret::fireRate);
    f("fireDelay", &SandboxTurret::fireDelay);
    f("damage", &SandboxTurret::damage);
    f("range", &SandboxTurret::range);
    f("maxShots", &SandboxTurret::maxShots);
    f.State("shots", &SandboxTurret::shots);
}
REGISTER_COMPONENT(SandboxTurret);

void SandboxTurret::FixedUpdate() {
    // The countdown also runs while the hero is away, so a turret that has waited long enough
    // fires as soon as he is in range.
    fireDelay -= Time::deltaTime();
    Character* hero = Hero::Active();
    if (fireDelay > 0 || (maxShots > 0 && shots >= maxShots) || !hero || Hero::IsDead(hero) || !shotPref)
        return;
    Vector3 from = muzzle ? muzzle->position() : transform()->position();
    // The sign picks the side to fire at, and only the distance across counts, not the height.
    float dx = Hero::TransformOf(hero)->position().x - from.x;
    if (std::fabs(dx) > range) return;
    // Restarted before the shot is made, so a failed Instantiate also waits a full `fireRate`,
    // though it is not counted.
    fireDelay = fireRate;
    GameObject* shot = Instantiate(shotPref, from);
    if (!shot) return;
    if (auto* bullet = shot->GetComponent<TargetedBullet>()) bullet->damage = damage;
    // Straight along the ground towards the hero's side: up axis to +x is -90 degrees.
    shot->transform()->SetEulerAngles({0, 0, dx < 0 ? 90.f : -90.f});
    ++shots;
}
