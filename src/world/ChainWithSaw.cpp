/*
 * A hit on the hero sets delay to 1.5, each fixed step lowers it, and contacts are ignored while
 * it is above zero.
 */
#include "world/ChainWithSaw.h"

#include <cmath>

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

void ChainWithSaw::FixedUpdate() { delay -= Time::fixedDeltaTime(); }

void ChainWithSaw::OnTriggerEnter2D(Collider2D* other) {
    if (delay > 0 || !other || !other->CompareTag("Character")) return;
    Character* hero = HeroHits::From(this, other);
    if (!hero) return;
    delay = 1.5f;
    Hero::CutHealth(hero, damage, true);
    Vector3 c = other->transform()->position(), s = transform()->position();
    // The extra 0.5 tilts the push upward: a hero 1 to the right at the same height gives (1,
    // 0.5), which normalises to about (0.89, 0.45).
    Vector2 dir{c.x - s.x, c.y - s.y + 0.5f};
    float length = std::sqrt(dir.sqrMagnitude());
    dir = length > 1e-5f ? Vector2{dir.x / length, dir.y / length} : Vector2{};
    Hero::SetStunWithPush(hero, stunTime, dir, pushEffector * 10);
}

void ChainWithSaw::Reflect(Fields<ChainWithSaw>& f) {
    f("pushEffector", &ChainWithSaw::pushEffector);
    f("stunTime", &ChainWithSaw::stunTime);
    f("damage", &ChainWithSaw::damage);
    f.State("delay", &ChainWithSaw::delay);
}
REGISTER_COMPONENT(ChainWithSaw);
