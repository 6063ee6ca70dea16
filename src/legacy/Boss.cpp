/*
 * Two attack hooks, registered by name for the animation, each place a shot beside the boss and
 * tint it. They use the template that Awake loads, so Awake has to run first. Update watches the
 * life count.
 */
#include "legacy/Boss.h"

#include "legacy/Shots.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace legacy {

namespace {
const char* const kShot = "templates/legacy/Rara1";
}

void Boss::Awake() {
    sprite = GetComponentInChildren<SpriteRenderer>();
    bullet = Template{kShot};
    liveBarr = FindObjectOfType<LiveBarr>(true);
}

void Boss::Start() { direction = Vector3(transform()->right()); }

void Boss::Update() {
    // Zero lives still counts as standing; the steps below begin at -1.
    if (lives >= 0) return;
    ReceiveDamage();
    if (auto* bar = FindObjectOfType<LiveBarr>(true)) bar->oflivebarr();
}

void Boss::Shoot() {
    Vector3 p = transform()->position();
    // The shot starts 1 unit to the left here and 1.8 to the right in Shoot2, which also passes
    // true as the last argument. A null result leaves nothing to tint.
    if (Bullet* b = FireShot(bullet, {p.x - 1, p.y + 0.4f, p.z}, gameObject(), false)) b->Сolor(bulletСolor);
}

void Boss::Shoot2() {
    Vector3 p = transform()->position();
    if (Bullet* b = FireShot(bullet, {p.x + 1.8f, p.y + 0.4f, p.z}, gameObject(), true))
        b->Сolor(bulletСolor);
}

void Boss::Shoting() {
    if (source && !vzlet.empty()) source->PlayOneShot(vzlet);
}

void Boss::Reflect(Fields<Boss>& f) {
    f.Base<Monsterr>();
    f("vzlet", &Boss::vzlet).Names("sound");
    f("source", &Boss::source);
    f("speed", &Boss::speed);
    f("direction", &Boss::direction);
    f("rate", &Boss::rate);
    f("bulletСolor", &Boss::bulletСolor);
    f("monsterr", &Boss::monsterr);
    f("bullet", &Boss::bullet);
    f.Builds(kShot);
    f("animator", &Boss::animator);
    f("sprite", &Boss::sprite);
    f("liveBars", &Boss::liveBars);
    f.Method("Shoot", &Boss::Shoot);
    f.Method("Shoot2", &Boss::Shoot2);
    f.Method("Shoting", &Boss::Shoting);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Boss, "Boss");
