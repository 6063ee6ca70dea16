#include "world/scripts/Links.h"

#include "hero/Character.h"

namespace links {
bool IsHero(const Collider2D* other) { return other && other->GetComponent<Character>() != nullptr; }

Character* Hero() { return Character::activeCharacter.get(); }

float DistanceToHero(const Component& self) {
    Character* hero = Hero();
    if (!hero) return 0;
    return Vector2::Distance(Vector2(self.transform()->position()), Vector2(hero->transform()->position()));
}
}  // namespace links
