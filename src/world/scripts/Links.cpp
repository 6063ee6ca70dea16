/*
 * Finds the active hero, tells whether a collider is his, and measures how far away he is in the x
 * and y plane.
 */
#include "world/scripts/Links.h"

#include "hero/Hero.h"

namespace links {
bool IsHero(const Collider2D* other) { return other && Hero::Of(other) != nullptr; }

Character* Hero() { return Hero::Active(); }

float DistanceToHero(const Component& self) {
    Character* hero = Hero();
    // Zero also means no active hero, so callers that must tell the two apart have to test Hero()
    // first.
    if (!hero) return 0;
    return Vector2::Distance(Vector2(self.transform()->position()),
                             Vector2(Hero::TransformOf(hero)->position()));
}
}  // namespace links
