/*
 * Filters colliders by tag, then either calls the virtual reactions or records the area in
 * `inUse`. That reference is static and shared by all areas, so the latest accepted entry replaces
 * the one before.
 */
#include "world/Interactable.h"

#include "platform/core/Codecs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

bool Interactable::Accepts(Collider2D* other) const {
    if (!other) return false;
    switch (layer) {
        case ReactionLayer::PLAYER:
            return other->gameObject()->CompareTag("Character");
        case ReactionLayer::ENEMY:
            return other->gameObject()->CompareTag("Monster");
        // `ALL` lands here and takes any collider that is not null, whatever its tag.
        default:
            return true;
    }
}

void Interactable::OnTriggerEnter2D(Collider2D* other) {
    if (!Accepts(other)) return;
    // Derived classes get their reaction calls only with `ENTER`.
    if (type == ReactionType::ENTER)
        OnReactionEnter();
    else
        inUse = this;
}

void Interactable::OnTriggerExit2D(Collider2D* other) {
    if (!Accepts(other)) return;
    if (type == ReactionType::ENTER)
        OnReactionExit();
    else
        // Whatever area it held: leaving any trigger-type area forgets the one in use.
        inUse.Reset();
}

void Interactable::Reflect(Fields<Interactable>& f) {
    f("type", &Interactable::type);
    f("layer", &Interactable::layer);
}
REGISTER_COMPONENT(Interactable);
