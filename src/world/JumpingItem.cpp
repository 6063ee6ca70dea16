/*
 * Throws a dropped item out with a sideways and upward impulse, carrying its content as child
 * objects. Contacts count only once `delay` has run out: a hazard sends the item back above the
 * hero, and the hero's own object frees the children and destroys the carrier. `Show` and `Hide`
 * change only the sprites' alpha.
 */
#include "world/JumpingItem.h"

#include <vector>

#include "hero/Hero.h"
#include "platform/base/Random.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/DieInWater.h"
#include "world/Diechar.h"

void JumpingItem::Start() {
    if (!rb) rb = GetComponent<Rigidbody2D>();
    // Drops fly through one another and through the hero's body; the pick-up inside meets him on its own.
    Physics2D::IgnoreLayerCollision(2, 2, true);
    if (Character* hero = Hero::Active())
        if (Collider2D* own = GetComponent<Collider2D>())
            for (Collider2D* c : Hero::ObjectOf(hero)->GetComponents<Collider2D>())
                Physics2D::IgnoreCollision(own, c);
    if (rb) {
        // Of the 50 whole numbers from -25 to 24, half are negative, so both sides are equally
        // likely.
        float side = Random::Range(-25, 25) < 0 ? -1.f : 1.f;
        // An `xRange` of 2 with an `xRandom` of 0.5 and a `multiply` of 1 gives 1.5 to 2.5 on the
        // chosen side.
        float x = (side * xRange + Random::Range(-xRandom, xRandom)) * multiply;
        rb->AddForce({x, yPulse * multiply}, ForceMode2D::Impulse);
    }
    Show();
}

void JumpingItem::FixedUpdate() {
    delay -= Time::fixedDeltaTime();
    // Holds the children at the carrier's centre, so they cannot drift away from it.
    for (Transform* child : transform()->children()) child->SetLocalPosition({0, 0, 0});
}

void JumpingItem::OnCollisionEnter2D(const Collision2D& collision) {
    if (delay > 0) return;
    GameObject* other = collision.gameObject();
    Character* hero = Hero::Active();
    if (!other || !hero) return;
    if (other->GetComponent<Diechar>() || other->GetComponent<DieInWater>()) {
        Vector3 p = Hero::TransformOf(hero)->position();
        // Placed 3.5 above the hero and stopped, so the old speed does not carry it off again.
        transform()->SetPosition({p.x, p.y + 3.5f, p.z});
        if (rb) rb->SetVelocity({0, 0});
        return;
    }
    if (other != Hero::ObjectOf(hero)) return;
    // Detached before the destroy so that they outlive the carrier; the loop runs over a copy
    // because detaching changes the child list.
    std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) child->SetParent(nullptr, true);
    Destroy(gameObject());
}

// Reaches the first child and that child's first child; other sprites keep their alpha.
void JumpingItem::SetAlpha(float alpha) {
    if (transform()->childCount() == 0) return;
    Transform* first = transform()->GetChild(0);
    if (auto* sr = first->gameObject()->GetComponent<SpriteRenderer>()) sr->color.a = alpha;
    if (first->childCount() > 0)
        if (auto* sr = first->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()) sr->color.a = alpha;
}

void JumpingItem::Show() {
    if (transform()->childCount() == 0) return;
    callForHide = false;
    SetAlpha(1);
}

void JumpingItem::Hide() {
    if (callForHide || transform()->childCount() == 0) return;
    callForHide = true;
    SetAlpha(0);
    // With a nested child the flag is cleared again, so `Hide` can run repeatedly; otherwise it
    // stays set until `Show`.
    if (transform()->GetChild(0)->childCount() > 0) callForHide = false;
}

void JumpingItem::Reflect(Fields<JumpingItem>& f) {
    f("rb", &JumpingItem::rb);
    f("counter", &JumpingItem::counter);
    f("delay", &JumpingItem::delay);
    f("yPulse", &JumpingItem::yPulse);
    f("xRange", &JumpingItem::xRange);
    f("xRandom", &JumpingItem::xRandom);
    f("multiply", &JumpingItem::multiply);
    f.State("callForHide", &JumpingItem::callForHide);
}
REGISTER_COMPONENT(JumpingItem);
