/*
 * Ends a shot by removing its object; ReceiveDamage goes through the virtual Die, so a subclass
 * can change the ending by overriding Die alone.
 */
#include "legacy/ShotScript.h"

#include "legacy/Effects.h"
#include "platform/core/Reflect.h"

namespace legacy {

void ShotScript::ReceiveDamage() { Die(); }
void ShotScript::Die() { Remove(gameObject()); }

void ShotScript::Reflect(Fields<ShotScript>& f) {
    f("damage", &ShotScript::damage);
    f("isEnemyShot", &ShotScript::isEnemyShot);
    f.State("spent", &ShotScript::spent);
    f.Method("ReceiveDamage", &ShotScript::ReceiveDamage);
    f.Method("Die", &ShotScript::Die);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::ShotScript, "ShotScript");
