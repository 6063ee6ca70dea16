/*
 * Small components that set an object's transform, pick its sprite or remove a behaviour, using
 * values exposed through Reflect. The two pinning ones share Pin and the three randomising
 * transforms share Draw; both helpers change only the chosen axes and return the rest as they
 * came. Random values are drawn once, in Start or Awake, while FreezeOffset follows the hero each
 * Update and DestroyIfNotExist checks its target on physics steps.
 */
#include "world/TransformHelpers.h"

#include "hero/Hero.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "world/scripts/Links.h"

namespace {
// Pinning (1, 2, 3) to (9, 9, 9) with only y chosen gives (1, 9, 3).
Vector3 Pin(Vector3 v, Vector3 to, bool x, bool y, bool z) {
    if (x) v.x = to.x;
    if (y) v.y = to.y;
    if (z) v.z = to.z;
    return v;
}
// Axes drawn in the order x, y, z, both ends included.
Vector3 Draw(Vector3 v, Vector3 from, Vector3 to, bool x, bool y, bool z) {
    // Each chosen axis takes its own random number and an unchosen one takes none, so the axes
    // vary independently.
    if (x) v.x = Random::Range(from.x, to.x);
    if (y) v.y = Random::Range(from.y, to.y);
    if (z) v.z = Random::Range(from.z, to.z);
    return v;
}
}  // namespace

void FreezePosition::Start() {
    transform()->SetPosition(Pin(transform()->position(), position, freezeX, freezeY, freezeZ));
}
void FreezePosition::FixedUpdate() {
    // Start has already pinned the position once, so without prolongedAction nothing is left to do
    // and the component removes itself. Otherwise Start is run again to undo movement since the
    // last step.
    if (!prolongedAction) {
        Destroy(this);
        return;
    }
    Start();
}
void FreezePosition::Reflect(Fields<FreezePosition>& f) {
    f("prolongedAction", &FreezePosition::prolongedAction);
    f("freezeX", &FreezePosition::freezeX);
    f("freezeY", &FreezePosition::freezeY);
    f("freezeZ", &FreezePosition::freezeZ);
    f("position", &FreezePosition::position);
}
REGISTER_COMPONENT(FreezePosition);

void FreezeRotation::Start() {
    // The angles are read and written back as a whole, so an axis that is not frozen keeps the
    // value just read.
    transform()->SetEulerAngles(Pin(transform()->eulerAngles(), rotation, freezeX, freezeY, freezeZ));
}
void FreezeRotation::FixedUpdate() {
    if (!prolongedAction) {
        Destroy(this);
        return;
    }
    Start();
}
void FreezeRotation::Reflect(Fields<FreezeRotation>& f) {
    f("prolongedAction", &FreezeRotation::prolongedAction);
    f("freezeX", &FreezeRotation::freezeX);
    f("freezeY", &FreezeRotation::freezeY);
    f("freezeZ", &FreezeRotation::freezeZ);
    f("rotation", &FreezeRotation::rotation);
}
REGISTER_COMPONENT(FreezeRotation);

void FreezeOffset::Update() {
    Character* hero = links::Hero();
    if (!hero) return;
    Vector3 p = Hero::TransformOf(hero)->position();
    // The x offset is mirrored by facing: with the hero at (10, 0) and an offset of (2, 1), the
    // object stands at (12, 1) when he faces right and at (8, 1) otherwise.
    float dx = Hero::FacedRight(hero) ? position.x : -position.x;
    transform()->SetPosition({p.x + dx, p.y + position.y, p.z});
}
void FreezeOffset::Reflect(Fields<FreezeOffset>& f) { f("position", &FreezeOffset::position); }
REGISTER_COMPONENT(FreezeOffset);

void DestroyIfNotExist::FixedUpdate() {
    // A target that was never set also counts as gone, so the component is then removed on the
    // first step.
    if (target) return;
    if (component) Destroy(component.get());
    Destroy(this);
}
void DestroyIfNotExist::Reflect(Fields<DestroyIfNotExist>& f) {
    f("target", &DestroyIfNotExist::target);
    f("component", &DestroyIfNotExist::component);
}
REGISTER_COMPONENT(DestroyIfNotExist);

void RandomPosition::Start() {
    transform()->SetPosition(
        Draw(transform()->position(), fromPosition, ToPosition, randomX, randomY, randomZ));
}
void RandomPosition::Reflect(Fields<RandomPosition>& f) {
    f("randomX", &RandomPosition::randomX);
    f("randomY", &RandomPosition::randomY);
    f("randomZ", &RandomPosition::randomZ);
    f("fromPosition", &RandomPosition::fromPosition);
    f("ToPosition", &RandomPosition::ToPosition);
}
REGISTER_COMPONENT(RandomPosition);

void RandomRotation::Start() {
    // The drawn angles replace the current ones and are not added to them.
    transform()->SetEulerAngles(
        Draw(transform()->eulerAngles(), fromRotation, ToRotation, randomX, randomY, randomZ));
}
void RandomRotation::Reflect(Fields<RandomRotation>& f) {
    f("randomX", &RandomRotation::randomX);
    f("randomY", &RandomRotation::randomY);
    f("randomZ", &RandomRotation::randomZ);
    f("fromRotation", &RandomRotation::fromRotation);
    f("ToRotation", &RandomRotation::ToRotation);
}
REGISTER_COMPONENT(RandomRotation);

void RandomScale::Start() {
    // Since the axes are drawn separately, choosing both x and y usually stretches the object
    // instead of scaling it evenly.
    transform()->SetLocalScale(
        Draw(transform()->localScale(), fromScale, ToScale, randomX, randomY, randomZ));
}
void RandomScale::Reflect(Fields<RandomScale>& f) {
    f("randomX", &RandomScale::randomX);
    f("randomY", &RandomScale::randomY);
    f("randomZ", &RandomScale::randomZ);
    f("fromScale", &RandomScale::fromScale);
    f("ToScale", &RandomScale::ToScale);
}
REGISTER_COMPONENT(RandomScale);

void RandomSprite::Awake() {
    if (!spriteRenderer || sprites.empty()) return;
    int n = int(sprites.size());
    // A lone sprite is taken directly, as the draw would otherwise be given a range from 0 to 0.
    int index = n == 1 ? 0 : Random::Range(0, n - 1);
    spriteRenderer->sprite = sprites[size_t(index)];
}
void RandomSprite::Reflect(Fields<RandomSprite>& f) {
    f("spriteRenderer", &RandomSprite::spriteRenderer);
    f("sprites", &RandomSprite::sprites).Names("sprite");
}
REGISTER_COMPONENT(RandomSprite);
