/*
 * Counts down a boss's lives on trigger contacts: a Bullet takes one, a Bezdna sets them to -1 at
 * once, and the bar is refreshed after either. Update watches for lives below zero and hides the
 * bar, but leaves the object in place. Removal is a separate path, from ReceiveDamage through Die.
 */
#include "legacy/Monsterr.h"

#include "legacy/Bezdna.h"
#include "legacy/Bullet.h"
#include "legacy/Effects.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Monsterr::Awake() { liveBarr = FindObjectOfType<LiveBarr>(true); }

void Monsterr::Update() {
    // Zero lives is not yet defeat: starting from 4, the fifth shot brings -1 and makes this true.
    if (lives < 0) {
        // Searched for only while no bar is known, not every frame after the defeat.
        if (!liveBarr) liveBarr = FindObjectOfType<LiveBarr>(true);
        if (liveBarr) liveBarr->oflivebarr();
    }
}

void Monsterr::ReceiveDamage() {
    // These look-ups replace whatever the fields held, so the wall destroyed below is the one
    // found now.
    vklyhenee = FindObjectOfType<Vklyheneebossailive>(true);
    deststroy = FindObjectOfType<destroywall>(true);
    liveBarr = FindObjectOfType<LiveBarr>(true);
    Die();
    if (deststroy) deststroy->destroy();
}

void Monsterr::Die() { Remove(gameObject()); }

void Monsterr::onboss() {
    if (onbos) onbos->SetActive(true);
}

void Monsterr::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (Bullet* shot = go->GetComponent<Bullet>()) {
        lives -= 1;
        if (liveBarr) liveBarr->Refresh();
        // The shot stops where it is and goes at the end of its one-second life.
        Destroy(shot);
    }
    // Not an else: an object carrying both a Bullet and a Bezdna runs both branches and ends at
    // -1.
    if (go->GetComponent<Bezdna>()) {
        lives = -1;
        if (liveBarr) liveBarr->Refresh();
        Remove(go);
    }
}

void Monsterr::Reflect(Fields<Monsterr>& f) {
    f("deststroy", &Monsterr::deststroy);
    f("vklyhenee", &Monsterr::vklyhenee);
    f("liveBarr", &Monsterr::liveBarr);
    f("lives", &Monsterr::lives);
    f("onbos", &Monsterr::onbos);
    f("rigidbody", &Monsterr::rigidbody);
    f.Method("ReceiveDamage", &Monsterr::ReceiveDamage);
    f.Method("Die", &Monsterr::Die);
    f.Method("onboss", &Monsterr::onboss);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Monsterr, "Monsterr");
