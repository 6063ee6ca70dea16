#include "enemies/AbstractBullet.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/ShotContact.h"

namespace {
// The world's shot switches and breakable seals react to every projectile of the game, not only to the
// development scenes' test shot.
const bool kBulletsAreShots =
    ShotContact::AddKind([](const GameObject& o) { return o.GetComponent<AbstractBullet>() != nullptr; });
}  // namespace

void AbstractBullet::PointUpAt(Transform* shot, Vector2 direction) {
    if (!shot || (std::fabs(direction.x) < 1e-6f && std::fabs(direction.y) < 1e-6f)) return;
    float degrees = std::atan2(direction.y, direction.x) * 180.f / 3.14159265f - 90.f;
    shot->SetEulerAngles({0, 0, degrees});
}

void AbstractBullet::Reflect(Fields<AbstractBullet>&) {}
REGISTER_COMPONENT(AbstractBullet);
