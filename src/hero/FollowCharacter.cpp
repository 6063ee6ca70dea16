/*
 * Eases its object toward a point above the active hero, with z drawn to -15.
 */
#include "hero/FollowCharacter.h"

#include <algorithm>

#include "hero/Character.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void FollowCharacter::Update() {
    // The current hero, not the first object tagged as one: guards and shots carry the tag too.
    if (!target) target = Character::activeCharacter;
    if (!target) return;
    Vector3 h = target->transform()->position();
    Vector3 goal{h.x, h.y + offset, -15};
    Vector3 p = transform()->position();
    dist = Vector3::Distance(p, goal);
    // The share of the gap closed in this frame: speed 2 and a frame of 0.02 give 0.04, so a gap
    // of 10 shrinks to 9.6. The limit of 1 keeps a long frame from overshooting.
    float k = std::clamp(speed * Time::deltaTime(), 0.f, 1.f);
    transform()->SetPosition({p.x + (goal.x - p.x) * k, p.y + (goal.y - p.y) * k, p.z + (goal.z - p.z) * k});
}

void FollowCharacter::Reflect(Fields<FollowCharacter>& f) {
    f("speed", &FollowCharacter::speed);
    f("offset", &FollowCharacter::offset);
    f("target", &FollowCharacter::target);
    f("dist", &FollowCharacter::dist);
}
REGISTER_COMPONENT(FollowCharacter);
