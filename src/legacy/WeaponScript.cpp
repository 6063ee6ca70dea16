/*
 * Fires at most one shot per cooldown: Attack spawns the template at this object's position and
 * hands it its side and direction, while Update runs down the time that CanAttack tests. Start
 * sets the cooldown to 1, so the first shot waits a second.
 */
#include "legacy/WeaponScript.h"

#include "legacy/ShotScript.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "world/MoveScript.h"

namespace legacy {

void WeaponScript::Start() { shootCooldown = 1; }

void WeaponScript::Update() {
    if (shootCooldown > 0) shootCooldown -= Time::deltaTime();
}

void WeaponScript::Attack(bool isEnemy) {
    if (!CanAttack()) return;
    // Set before the spawn, so an attempt that yields no shot still costs the full wait.
    shootCooldown = shootingRate;
    GameObject* shot = Instantiate(shotPrefab, transform()->position());
    if (!shot) return;
    if (auto* s = shot->GetComponent<ShotScript>()) s->isEnemyShot = isEnemy;
    if (auto* mover = shot->GetComponent<MoveScript>()) mover->direction = transform()->right();
}

void WeaponScript::Reflect(Fields<WeaponScript>& f) {
    f("shotPrefab", &WeaponScript::shotPrefab);
    f("shootingRate", &WeaponScript::shootingRate);
    f.State("shootCooldown", &WeaponScript::shootCooldown);
    f.Method("Attack", &WeaponScript::Attack);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::WeaponScript, "WeaponScript");
