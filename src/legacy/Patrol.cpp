/*
 * Moves a walker one step along its heading, reversing first when a small circle ahead meets an
 * obstacle.
 */
#include "legacy/Patrol.h"

#include "hero/Hero.h"
#include "legacy/Effects.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace legacy {

void PatrolStep(Transform& self, Vector3& direction, float speed, float dt, SpriteRenderer* sprite) {
    // For an upright walker at the origin with direction.x = 1, the probe is centred at (0.5,
    // 0.5).
    Vector2 probe = Vector2(self.position()) + self.up() * 0.5f + self.right() * (direction.x * 0.5f);
    std::vector<Collider2D*> hits = Physics2D::OverlapCircleAll(probe, 0.2f, ~0u);
    bool hero = false;
    for (Collider2D* c : hits)
        if (Hero::Of(c)) hero = true;
    // One hit is taken as the walker's own collider, so turning needs a second; a hero among the
    // hits cancels the turn even if a wall is there too.
    if (hits.size() > 1 && !hero) direction = -direction;
    Vector3 pos = self.position();
    self.SetPosition(MoveTowards(pos, pos + direction, speed * dt));
    if (sprite) sprite->flipX = direction.x < 0;
}

}  // namespace legacy
