/*
 * Remembers that the active hero has come within a box around this object. FixedUpdate only sets
 * the latch; CleanZones clears it on the zones it finds, and is handed to LevelLinks by an
 * initializer that runs for this side effect alone.
 */
#include "enemies/EnemyTriggerZone.h"

#include <cmath>

#include "hero/Hero.h"
#include "level/LevelLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

// The offsets are half sizes and the border counts: a zone at x 10 with maxOffsetX 3 covers 7 to
// 13.
bool EnemyTriggerZone::InTheArea(Vector2 point) const {
    Vector3 p = transform()->position();
    return std::fabs(point.x - p.x) <= maxOffsetX && std::fabs(point.y - p.y) <= maxOffsetY;
}

void EnemyTriggerZone::CleanZones() {
    for (EnemyTriggerZone* zone : FindObjectsOfType<EnemyTriggerZone>()) zone->isTriggered = false;
}

void EnemyTriggerZone::FixedUpdate() {
    Character* hero = Hero::Active();
    if (!hero) return;
    Vector3 h = Hero::TransformOf(hero)->position();
    if (InTheArea({h.x, h.y})) isTriggered = true;
}

void EnemyTriggerZone::Reflect(Fields<EnemyTriggerZone>& f) {
    f("isTriggered", &EnemyTriggerZone::isTriggered);
    f("maxOffsetX", &EnemyTriggerZone::maxOffsetX);
    f("maxOffsetY", &EnemyTriggerZone::maxOffsetY);
}
REGISTER_COMPONENT(EnemyTriggerZone);

namespace {
[[maybe_unused]] const bool zonesLinked = [] {
    LevelLinks::owners.cleanEnemyZones = &EnemyTriggerZone::CleanZones;
    return true;
}();
}  // namespace
