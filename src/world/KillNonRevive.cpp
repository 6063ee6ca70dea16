/*
 * Tests the active hero's position against the rectangle of each enabled zone and stops at the
 * first one that holds it.
 */
#include "world/KillNonRevive.h"

#include <cmath>

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

bool KillNonRevive::CheckZones() {
    Character* hero = Hero::Active();
    // Without an active hero no zone can apply, so the answer is true.
    if (!hero) return true;
    Vector3 p = Hero::TransformOf(hero)->position();
    for (KillNonRevive* zone : FindObjectsOfType<KillNonRevive>())
        if (zone->isActiveAndEnabled() && zone->InTheArea({p.x, p.y})) return false;
    return true;
}

bool KillNonRevive::InTheArea(Vector2 point) const {
    Vector3 z = transform()->position();
    // Borders count as inside: maxOffsetX 2 around x = 10 takes 8 to 12.
    return std::fabs(point.x - z.x) <= maxOffsetX && std::fabs(point.y - z.y) <= maxOffsetY;
}

void KillNonRevive::Reflect(Fields<KillNonRevive>& f) {
    f("maxOffsetX", &KillNonRevive::maxOffsetX);
    f("maxOffsetY", &KillNonRevive::maxOffsetY);
}
REGISTER_COMPONENT(KillNonRevive);
