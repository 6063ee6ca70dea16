/*
 * Tints sprites on entry and uses the `inside` count to decide when the colour is saved and given
 * back.
 */
#include "app/sandbox/SandboxRecolour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

void SandboxRecolour::Reflect(Fields<SandboxRecolour>& f) {
    f("tint", &SandboxRecolour::tint);
    f("inside", &SandboxRecolour::inside);
}
REGISTER_COMPONENT(SandboxRecolour);

void SandboxRecolour::OnTriggerEnter2D(Collider2D* other) {
    auto* sprite = other->gameObject()->GetComponent<SpriteRenderer>();
    if (!sprite) return;
    // Only the step from 0 to 1 saves. If one object enters with two colliders, the second entry
    // would otherwise save the tint itself; the exits 2, 1, 0 restore at 0.
    if (inside++ == 0) saved = sprite->color;
    sprite->color = tint;
}

void SandboxRecolour::OnTriggerExit2D(Collider2D* other) {
    auto* sprite = other->gameObject()->GetComponent<SpriteRenderer>();
    if (!sprite || inside == 0) return;
    if (--inside == 0) sprite->color = saved;
}
