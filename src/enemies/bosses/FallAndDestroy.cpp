/*
 * Waits for a collision with an object tagged Ground, then turns the crate into its broken state:
 * the contents are activated and detached, the sprite is swapped, the effect is spawned and
 * removal is scheduled. Contacts with other objects change nothing.
 */
#include "enemies/bosses/FallAndDestroy.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collision2D.h"

void FallAndDestroy::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("Ground")) return;
    if (baggage) {
        // The children are moved to the scene root because they would otherwise be destroyed along
        // with their parent.
        baggage->SetActive(true);
        // Bounded by the children there were: each pass moves one out.
        for (int n = transform()->childCount(); n > 0 && transform()->childCount() > 0; --n)
            transform()->GetChild(0)->SetParent(nullptr, true);
    }
    if (sr && !destoyedSprite.empty()) sr->sprite = destoyedSprite;
    if (fallEffect) Instantiate(fallEffect, transform()->position());
    // The delay, 1.5 by default, keeps the broken sprite in view for a while.
    Destroy(gameObject(), timeToDestroy);
}

void FallAndDestroy::Reflect(Fields<FallAndDestroy>& f) {
    f("sr", &FallAndDestroy::sr);
    f("destoyedSprite", &FallAndDestroy::destoyedSprite);
    f("baggage", &FallAndDestroy::baggage);
    f("fallEffect", &FallAndDestroy::fallEffect);
    f("timeToDestroy", &FallAndDestroy::timeToDestroy);
}
REGISTER_COMPONENT(FallAndDestroy);
