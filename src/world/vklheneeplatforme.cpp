/*
 * Enables its own object's Animator once HeroOf recognises the visitor; other colliders are
 * ignored, and nothing here disables it again.
 */
#include "world/vklheneeplatforme.h"

#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "world/HeroContact.h"

void vklheneeplatforme::OnTriggerEnter2D(Collider2D* other) {
    if (!HeroOf(other)) return;
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(true);
}

void vklheneeplatforme::Reflect(Fields<vklheneeplatforme>& /*f*/) {}
REGISTER_COMPONENT(vklheneeplatforme);
