/*
 * Flies a fire shot along direction and hurts the first Unit it meets other than its parent. Start
 * limits its life to 5 seconds, Update moves it, and the trigger removes it after one hit.
 */
#include "legacy/Bluefire.h"

#include "legacy/Effects.h"
#include "legacy/Unit.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace legacy {

void Bluefire::Сolor(Color value) {
    if (sprite) sprite->color = value;
}

// The children wake after their root: the sprite child counts as inactive while this runs.
void Bluefire::Awake() { sprite = GetComponentInChildren<SpriteRenderer>(true); }

void Bluefire::Start() {
    shootCooldown = 5;
    Destroy(gameObject(), 5);
}

void Bluefire::Update() {
    if (sprite && direction.x < 0) sprite->flipX = true;
    Vector3 pos = transform()->position();
    // A step is never longer than direction itself, so a zero direction holds the shot in place.
    transform()->SetPosition(MoveTowards(pos, pos + direction, speed * Time::deltaTime()));
    if (shootCooldown > 0) shootCooldown = std::max(0.f, shootCooldown - Time::deltaTime());
}

void Bluefire::OnTriggerEnter2D(Collider2D* other) {
    if (spent_ || !other) return;
    GameObject* go = other->gameObject();
    Unit* unit = go->GetComponent<Unit>();
    // Things without a Unit, and the shooter itself, are passed through without using up the shot.
    if (!unit || go == parent.get()) return;
    unit->ReceiveDamage();
    // Keeps one shot from hurting a second unit before the object is gone.
    spent_ = true;
    Remove(gameObject());
}

void Bluefire::Reflect(Fields<Bluefire>& f) {
    f("shootingRate", &Bluefire::shootingRate);
    f.State("shootCooldown", &Bluefire::shootCooldown);
    f("parent", &Bluefire::parent);
    f("speed", &Bluefire::speed);
    f("direction", &Bluefire::direction);
    f("sprite", &Bluefire::sprite);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Bluefire, "Bluefire");
