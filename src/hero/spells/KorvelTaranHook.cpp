/*
 * Keeps isGrounded up to date from trigger contacts, counting only colliders that IsGeometry
 * accepts.
 */
#include "hero/spells/KorvelTaranHook.h"

#include "hero/spells/KorvelFlight.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void KorvelTaranHook::Reflect(Fields<KorvelTaranHook>& f) {
    f("isDamageHook", &KorvelTaranHook::isDamageHook);
    f("flight", &KorvelTaranHook::flight);
    f.State("isGrounded", &KorvelTaranHook::isGrounded);
}
REGISTER_COMPONENT(KorvelTaranHook);

namespace {
// Anything not tagged as a character, monster or item counts; a null collider does not.
bool IsGeometry(Collider2D* other) {
    GameObject* go = other ? other->gameObject() : nullptr;
    return go && !go->CompareTag("Character") && !go->CompareTag("Monster") && !go->CompareTag("Item");
}
}  // namespace

void KorvelTaranHook::OnTriggerEnter2D(Collider2D* other) {
    if (!isDamageHook && IsGeometry(other)) isGrounded = true;
}

void KorvelTaranHook::OnTriggerStay2D(Collider2D* other) {
    if (IsGeometry(other)) isGrounded = true;
}

// Leaving one collider clears the flag even if another still touches; the next stay callback sets
// it again.
void KorvelTaranHook::OnTriggerExit2D(Collider2D* other) {
    if (IsGeometry(other)) isGrounded = false;
}
