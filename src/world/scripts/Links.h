#pragma once
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "world/ShotContact.h"

// What the level's small switch scripts share: switching links that may be unset, and who touched them.
namespace links {
inline void Activate(const Ref<GameObject>& link) {
    if (link) link->SetActive(true);
}
inline void Deactivate(const Ref<GameObject>& link) {
    if (link) link->SetActive(false);
}
// The hero's own colliders: the collider's object carries the hero.
inline bool IsHero(const Collider2D* other) { return other && other->GetComponent<Character>() != nullptr; }
inline bool IsShot(const Collider2D* other) { return other && ShotContact::IsShot(other->gameObject()); }
inline Character* Hero() { return Character::activeCharacter.get(); }
inline float DistanceToHero(const Component& self) {
    Character* hero = Hero();
    if (!hero) return 0;
    return Vector2::Distance(Vector2(self.transform()->position()), Vector2(hero->transform()->position()));
}
}  // namespace links
