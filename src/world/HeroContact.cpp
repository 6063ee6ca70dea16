/*
 * Finds the hero behind a collider and starts a camera flight from the active hero to a target,
 * unless `made` already holds one.
 */
#include "world/HeroContact.h"

#include "hero/HandlyCamera.h"
#include "hero/Hero.h"

Character* HeroOf(Collider2D* other) { return other ? Hero::Of(other->gameObject()) : nullptr; }

void FlyByOnce(Ref<GameObject>& made, bool use, const Ref<Transform>& target, float speed, float pause) {
    Character* hero = Hero::Active();
    if (!use || made || !target || !hero) return;
    Vector3 from = Hero::TransformOf(hero)->position(), to = target->position();
    made = HandlyCamera::CreateHandly({from.x, from.y}, {to.x, to.y}, speed, pause);
}
