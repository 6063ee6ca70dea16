/*
 * Flips the enabled flag of the Animator on its own object: an entry sets it, the registered hook
 * clears it, and without an Animator both do nothing.
 */
#include "world/vklheneeosnplat.h"

#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"

void vklheneeosnplat::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(true);
}

void vklheneeosnplat::vekl() {
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(false);
}

void vklheneeosnplat::Reflect(Fields<vklheneeosnplat>& f) { f.Method("vekl", &vklheneeosnplat::vekl); }
REGISTER_COMPONENT(vklheneeosnplat);
