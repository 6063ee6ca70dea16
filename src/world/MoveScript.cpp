/*
 * Moves a body back and forth along its waypoints. Update works out the velocity toward the
 * current waypoint and leaves it in movement, which FixedUpdate hands to the rigid body. Objects
 * entering the trigger become children of the mover so that they travel with it, and are released
 * on leaving.
 */
#include "world/MoveScript.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr float kSpeed = 0.32f;
}

void MoveScript::Update() {
    if (waypoints.empty()) return;
    ID = std::clamp(ID, 0, int(waypoints.size()));
    Vector3 here = transform()->position();
    // A missing waypoint stands in as the mover's own position, so its distance is 0 and it counts
    // as reached.
    auto targetOf = [&](int i) {
        Transform* w = waypoints[size_t(i)].get();
        return w ? w->position() : here;
    };
    if (ID < int(waypoints.size())) {
        Vector3 t = targetOf(ID);
        if (std::hypot(t.x - here.x, t.y - here.y) < 0.1f) ++ID;
    }
    if (ID >= int(waypoints.size())) {
        // After A, B, C the list becomes C, B, A; the mover is already at C, so the next updates
        // move on to B.
        std::reverse(waypoints.begin(), waypoints.end());
        ID = 0;
        return;
    }
    Vector3 target = targetOf(ID);
    Vector2 to{target.x - here.x, target.y - here.y};
    float length = std::sqrt(to.sqrMagnitude());
    // The length check avoids dividing by zero when the mover stands on its target.
    movement = length > 1e-5f ? Vector2{to.x / length * kSpeed, to.y / length * kSpeed} : Vector2{};
}

void MoveScript::FixedUpdate() {
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetVelocity(movement);
}

void MoveScript::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->gameObject() != gameObject())
        other->gameObject()->transform()->SetParent(transform());
}

void MoveScript::OnTriggerExit2D(Collider2D* other) {
    // An object that has since been given another parent is left alone.
    if (other && other->gameObject()->transform()->parent() == transform())
        other->gameObject()->transform()->SetParent(nullptr);
}

void MoveScript::Reflect(Fields<MoveScript>& f) {
    f("waypoints", &MoveScript::waypoints);
    f("ID", &MoveScript::ID);
    f("direction", &MoveScript::direction);
    f("speed", &MoveScript::speed);
    f.State("movement", &MoveScript::movement);
}
REGISTER_COMPONENT(MoveScript);
