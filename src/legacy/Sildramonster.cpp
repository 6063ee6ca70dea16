/*
 * Takes one life for a touching Bezdna, refreshes the bar and removes that object; other contacts
 * are ignored. Update hides the bar once lives fall below zero. ReceiveDamage is a separate path
 * that leaves lives alone and works on the wall, first through Die and then by destroying it.
 */
#include "legacy/Sildramonster.h"

#include "legacy/Bezdna.h"
#include "legacy/Effects.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Sildramonster::Awake() { liveBarr = FindObjectOfType<Sildraboslivebarr>(true); }

void Sildramonster::Update() {
    if (lives < 0 && liveBarr) liveBarr->oflivebarr();
}

void Sildramonster::ReceiveDamage() {
    Log::Info("Take damage 2");
    vklyhenee = FindObjectOfType<Vklyheneebossailive>(true);
    deststroy = FindObjectOfType<destroywall>(true);
    liveBarr = FindObjectOfType<Sildraboslivebarr>(true);
    Die();
    if (deststroy) deststroy->destroy();
}

// The sword boss stays; its fall is played by the wall switch and the death animation.
void Sildramonster::Die() {
    // Looked up afresh, because Die can also be called by name, before ReceiveDamage has filled
    // deststroy.
    if (auto* wall = FindObjectOfType<destroywall>(true)) wall->on();
}

void Sildramonster::onboss() {
    if (onbos) onbos->SetActive(true);
}

void Sildramonster::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (!go->GetComponent<Bezdna>()) return;
    // Lowered before Refresh, since the bar reads the count then: the first hit from 4 passes on
    // 3.
    lives -= 1;
    if (liveBarr) liveBarr->Refresh();
    Remove(go);
}

void Sildramonster::Reflect(Fields<Sildramonster>& f) {
    f("deststroy", &Sildramonster::deststroy);
    f("vklyhenee", &Sildramonster::vklyhenee);
    f("liveBarr", &Sildramonster::liveBarr);
    f("lives", &Sildramonster::lives);
    f("onbos", &Sildramonster::onbos);
    f("rigidbody", &Sildramonster::rigidbody);
    f.Method("ReceiveDamage", &Sildramonster::ReceiveDamage);
    f.Method("Die", &Sildramonster::Die);
    f.Method("onboss", &Sildramonster::onboss);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Sildramonster, "Sildramonster");
