#pragma once
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "world/ShotContact.h"

class Character;

// What the level's small switch scripts share: switching links that may be unset, and who touched them.
namespace links {
inline void Activate(const Ref<GameObject>& link) {
    if (link) link->SetActive(true);
}
inline void Deactivate(const Ref<GameObject>& link) {
    if (link) link->SetActive(false);
}
// The hero's own colliders: the collider's object carries the hero.
bool IsHero(const Collider2D* other);
inline bool IsShot(const Collider2D* other) { return other && ShotContact::IsShot(other->gameObject()); }
Character* Hero();
float DistanceToHero(const Component& self);
}  // namespace links
