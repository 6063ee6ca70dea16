#pragma once
class Character;
class Collider2D;
class Object;

// The hero is several colliders (body, feet, kill zone), and a source that acts when one of them meets it
// would act once for each. Every source that hurts him asks here first: a source hurts him once per
// physics step, whichever of his colliders it meets.
namespace HeroHits {
// The hero this collider belongs to, when `source` has not hurt him yet in this step; else nullptr.
Character* From(const Object* source, Collider2D* other);
// Whether `source` may hurt this hero now: once a step for each source.
bool First(const Object* source, const Character* hero);
}  // namespace HeroHits
