/*
 * Fires tinted shots from its own position through FireShot. Awake sets the template before Start
 * schedules Shoot, first after one second and then every two; Shoot2 fires the same template from
 * the other side. Both tint the shot only if FireShot returned one.
 */
#include "legacy/firevestrel.h"

#include "legacy/Shots.h"
#include "platform/core/Reflect.h"

namespace legacy {

namespace {
const char* const kShot = "templates/legacy/FireVesrel";
}

void firevestrel::Awake() { bullet = Template{kShot}; }

void firevestrel::Start() { InvokeRepeating("Shoot", 1, 2); }

void firevestrel::Shoot() {
    Vector3 p = transform()->position();
    // Standing at x 10, y 2, the shot starts at x 9, y 2.4.
    if (Bullet* b = FireShot(bullet, {p.x - 1, p.y + 0.4f, p.z}, gameObject(), false)) b->Сolor(bulletСolor);
}

void firevestrel::Shoot2() {
    Vector3 p = transform()->position();
    if (Bullet* b = FireShot(bullet, {p.x + 1.8f, p.y + 0.4f, p.z}, gameObject(), true))
        b->Сolor(bulletСolor);
}

void firevestrel::OnTriggerEnter2D(Collider2D* /*other*/) {}

void firevestrel::Reflect(Fields<firevestrel>& f) {
    f.Base<Monster>();
    f("rate", &firevestrel::rate);
    f("bulletСolor", &firevestrel::bulletСolor);
    f("bullet", &firevestrel::bullet);
    f.Builds(kShot);
    f.Method("Shoot", &firevestrel::Shoot);
    f.Method("Shoot2", &firevestrel::Shoot2);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::firevestrel, "firevestrel");
