/*
 * Carries its object along its direction at each fixed step and, on touching a Unit other than its
 * parent or an object tagged Ground, switches off the bezdna object. The same step also runs down
 * the cooldown that CanAttack reads.
 */
#include "legacy/bezdna2.h"

#include "legacy/Effects.h"
#include "legacy/Unit.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void bezdna2::Сolor(Color value) {
    if (sprite) sprite->color = value;
}

void bezdna2::Awake() { shootCooldown = 1; }

void bezdna2::Start() {
    // Replaces the 1 that Awake set. CanAttack already answers true at 1, so the wait is about
    // four seconds.
    shootCooldown = 5;
    if (bezdna) bezdna->SetActive(false);
}

void bezdna2::FixedUpdate() {
    if (sprite && direction.x < 0) sprite->flipX = true;
    Vector3 pos = transform()->position();
    // The step never passes the length of direction, and a zero direction stands still.
    transform()->SetPosition(MoveTowards(pos, pos + direction, speed * Time::deltaTime()));
    if (shootCooldown > 0) shootCooldown = std::max(0.f, shootCooldown - Time::deltaTime());
}

void bezdna2::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (Unit* unit = go->GetComponent<Unit>(); unit && go != parent.get()) {
        unit->ReceiveDamage();
        if (bezdna) bezdna->SetActive(false);
    } else if (go->CompareTag("Ground")) {
        if (bezdna) bezdna->SetActive(false);
    }
}

void bezdna2::Reflect(Fields<bezdna2>& f) {
    f("bezdna", &bezdna2::bezdna);
    f("shootingRate", &bezdna2::shootingRate);
    f.State("shootCooldown", &bezdna2::shootCooldown);
    f("parent", &bezdna2::parent);
    f("speed", &bezdna2::speed);
    f("direction", &bezdna2::direction);
    f("sprite", &bezdna2::sprite);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::bezdna2, "bezdna2");
