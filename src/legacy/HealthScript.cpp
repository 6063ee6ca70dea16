/*
 * Takes hit points when a ShotScript of the other side touches the object, and removes the object
 * once they run out; marking the shot spent lets it hurt one target only.
 */
#include "legacy/HealthScript.h"

#include "legacy/Effects.h"
#include "legacy/ShotScript.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void HealthScript::Damage(int damageCount) {
    hp -= damageCount;
    // Zero is already fatal: the default hp of 1 minus a damage of 1 gives 0 and removes the
    // object.
    if (hp <= 0) Remove(gameObject());
}

void HealthScript::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    ShotScript* shot = other->GetComponent<ShotScript>();
    // A shot already spent on something else this step hurts nothing more.
    if (!shot || shot->isEnemyShot == isEnemy || !shot->gameObject()->IsAlive() || shot->spent) return;
    shot->spent = true;
    Damage(shot->damage);
    Remove(shot->gameObject());
}

void HealthScript::Reflect(Fields<HealthScript>& f) {
    f("hp", &HealthScript::hp);
    f("isEnemy", &HealthScript::isEnemy);
    f.Method("Damage", &HealthScript::Damage);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::HealthScript, "HealthScript");
