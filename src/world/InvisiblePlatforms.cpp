/*
 * Checks each fixed step for a collider of `mask` nearby and starts the matching show or hide
 * animation. The animator's current state serves as the platform's state.
 */
#include "world/InvisiblePlatforms.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

void InvisiblePlatforms::Awake() {
    if (!anim) anim = GetComponent<Animator>();
}

void InvisiblePlatforms::FixedUpdate() {
    Vector3 p = transform()->position();
    // The circle is centred half a unit up, so it reaches 1.5 above the position and 0.5 below.
    overlap = Physics2D::OverlapCircle({p.x, p.y + 0.5f}, 1.f, mask) != nullptr;
    if (!anim) return;
    // Only a resting state changes course, so a half-shown platform always finishes its animation first.
    if (overlap && anim->IsName("HiddenIdle"))
        anim->Play("OnVisible");
    else if (!overlap && anim->IsName("VisibleIdle"))
        anim->Play("OnHidden");
}

// Hides without waiting for a resting state; if something still overlaps, `FixedUpdate` shows the
// platform again from `HiddenIdle`.
void InvisiblePlatforms::SimpleMethod() {
    if (!anim || anim->IsName("OnHidden") || anim->IsName("HiddenIdle")) return;
    anim->Play("OnHidden");
}

void InvisiblePlatforms::Reflect(Fields<InvisiblePlatforms>& f) {
    f("anim", &InvisiblePlatforms::anim);
    f("mask", &InvisiblePlatforms::mask);
    f.State("overlap", &InvisiblePlatforms::overlap);
    f.Method("SimpleMethod", &InvisiblePlatforms::SimpleMethod);
}
REGISTER_COMPONENT(InvisiblePlatforms);
