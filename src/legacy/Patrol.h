#pragma once
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace legacy {

// One patrol step of the walking legacy monsters: turn at whatever the probe ahead touches besides the
// monster itself (never at the hero), then walk on.
void PatrolStep(Transform& self, Vector3& direction, float speed, float dt, SpriteRenderer* sprite);

}  // namespace legacy
