/*
 * Fires copies of one shot template to either side when Shoot or Shoot2 is called; both pass the
 * monster's own object to FireShot as the shooter.
 */
#include "legacy/ShootableMonster.h"

#include "legacy/Shots.h"
#include "platform/core/Reflect.h"

namespace legacy {

namespace {
const char* const kShot = "templates/legacy/Rara";
}

void ShootableMonster::Awake() { bullet = Template{kShot}; }

void ShootableMonster::Shoot() {
    Vector3 p = transform()->position();
    // With the monster at (10, 2), the shot starts at (9, 2.4) and is directed against its own
    // right axis.
    FireShot(bullet, {p.x - 1, p.y + 0.4f, p.z}, gameObject(), false);
}

void ShootableMonster::Shoot2() {
    Vector3 p = transform()->position();
    // AwakeBullet comes after FireShot has set the parent and direction, and is skipped when no
    // Bullet came back.
    if (Bullet* b = FireShot(bullet, {p.x + 1.8f, p.y + 0.4f, p.z}, gameObject(), true)) b->AwakeBullet();
}

// Legacy shots remove it through their own contact step.
void ShootableMonster::OnTriggerEnter2D(Collider2D* /*other*/) {}

void ShootableMonster::Reflect(Fields<ShootableMonster>& f) {
    f.Base<Monster>();
    f("rate", &ShootableMonster::rate);
    f("bulletСolor", &ShootableMonster::bulletСolor);
    f("bullet", &ShootableMonster::bullet);
    f.Builds(kShot);
    f.Method("Shoot", &ShootableMonster::Shoot);
    f.Method("Shoot2", &ShootableMonster::Shoot2);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::ShootableMonster, "ShootableMonster");
