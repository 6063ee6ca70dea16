/*
 * Sends one event for the first accepted contact, then destroys its own object. A contact counts
 * when the collider is exactly a CapsuleCollider2D and carriesHero accepts its object.
 */
#include "services/online/TrigerCheck.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "services/online/GAInstance.h"

REGISTER_COMPONENT(TrigerCheck);

void TrigerCheck::Reflect(Fields<TrigerCheck>& f) { f("ID", &TrigerCheck::ID); }

void TrigerCheck::OnTriggerEnter2D(Collider2D* other) {
    // Only the hero's body: feet and weapon colliders are other kinds.
    if (reported_ || !other || !other->IsExactly<CapsuleCollider2D>()) return;
    // Calling an empty std::function throws, so it is tested first.
    if (!carriesHero || !carriesHero(other->gameObject())) return;
    reported_ = true;
    GAInstance::SendEvent("Debug", "Collider", "Trigger" + std::to_string(ID), 1);
    Destroy(gameObject());
}
