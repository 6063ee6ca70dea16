/*
 * Moves an object toward selected with growing speed, then switches selected to the hero, makes
 * the hero visible and destroys itself once close. chek separates the two legs: it is set at the
 * switch and allows the final distance test.
 */
#include "hero/CameraFollow.h"

#include <cmath>

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void CameraFollow::Update() {
    // Added per frame, not per second, so the build-up depends on the frame rate.
    if (curr_speed < speed) curr_speed += accelerate;
    Vector3 p = transform()->position();
    if (selected) {
        Vector3 s = selected->position();
        Vector2 next = Vector2::MoveTowards({p.x, p.y}, {s.x, s.y}, curr_speed * Time::deltaTime());
        transform()->SetPosition({next.x, next.y, 0});
        p = transform()->position();
        if (!chek && s.x - p.x > -0.01f && s.y - p.y > -0.01f) {
            // The hero is reached through the current hero, not by a tag other objects may carry.
            if (Character* hero = Hero::Active()) {
                selected = Hero::TransformOf(hero);
                Hero::HidePlayer(hero, false);
            }
            chek = true;
            // The second leg builds its speed up from the start again.
            curr_speed = 0.01f;
        }
    }
    Character* hero = Hero::Active();
    if (chek && hero) {
        Vector3 h = Hero::Position(hero);
        // Each axis is tested on its own, within 0.1.
        if (std::fabs(h.x - p.x) < 0.1f && std::fabs(h.y - p.y) < 0.1f) Destroy(gameObject());
    }
}

void CameraFollow::Reflect(Fields<CameraFollow>& f) {
    f("selected", &CameraFollow::selected);
    f("original_pos", &CameraFollow::original_pos);
    f("chek", &CameraFollow::chek);
    f("accelerate", &CameraFollow::accelerate);
    f("curr_speed", &CameraFollow::curr_speed);
    f("speed", &CameraFollow::speed);
}
REGISTER_COMPONENT(CameraFollow);
