#include "world/WalkablePlatform.h"

#include <algorithm>
#include <cmath>

#include "hero/Character.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision2D.h"
#include "ui/UIGameInventory.h"
#include "ui/UIPauseManager.h"

bool WalkablePlatform::IsMovingUp() const { return movement.y > 0; }

void WalkablePlatform::Flush() {
    // A hero pressed onto the platform falls as anywhere else once it lets him go.
    if (characterEnter && characterEnter->physics) {
        characterEnter->physics->SetBodyType(RigidbodyType2D::Dynamic);
        characterEnter->physics->SetGravityScale(3);
    }
    characterEnter.Reset();
}

void WalkablePlatform::FlushJump() { jumpDelay = 0.2f; }

void WalkablePlatform::RestartPoints() {
    for (WalkablePlatform* p : FindObjectsOfType<WalkablePlatform>()) {
        if (p->waypoints.empty() || !p->waypoints[0]) continue;
        p->transform()->SetPosition(p->waypoints[0]->position());
        p->ID = 0;
    }
}

void WalkablePlatform::Update() {
    movement = {};
    if (UIPauseManager::isPaused() || UIGameInventory::IsActive()) return;
    jumpDelay -= Time::deltaTime();
    if (stop || waypoints.empty()) return;
    ID = std::clamp(ID, 0, int(waypoints.size()) - 1);
    if (!waypoints[size_t(ID)]) return;
    Vector3 here = transform()->position();
    Vector3 target = waypoints[size_t(ID)]->position();
    Vector2 to{target.x - here.x, target.y - here.y};
    float step = speed * Time::deltaTime();
    float distance = std::sqrt(to.sqrMagnitude());
    if (distance <= step) {
        transform()->SetPosition({target.x, target.y, here.z});
        if (++ID >= int(waypoints.size())) {
            std::reverse(waypoints.begin(), waypoints.end());
            ID = waypoints.size() > 1 ? 1 : 0;
        }
    } else {
        Vector2 dir{to.x / distance, to.y / distance};
        movement = {dir.x * speed, dir.y * speed};
        transform()->SetPosition({here.x + dir.x * step, here.y + dir.y * step, here.z});
    }
}

void WalkablePlatform::OnCollisionEnter2D(const Collision2D& collision) {
    if (jumpDelay > 0) return;
    GameObject* other = collision.gameObject();
    auto* hero = other ? other->GetComponent<Character>() : nullptr;
    if (!hero || other->transform()->position().y <= transform()->position().y) return;
    other->transform()->SetParent(transform());
    characterEnter = hero;
}

void WalkablePlatform::OnCollisionExit2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    if (!other || !other->GetComponent<Character>()) return;
    Flush();
    if (other->transform()->parent() == transform()) other->transform()->SetParent(nullptr);
}

void WalkablePlatform::Reflect(Fields<WalkablePlatform>& f) {
    f("waypoints", &WalkablePlatform::waypoints);
    f("speed", &WalkablePlatform::speed);
    f("stop", &WalkablePlatform::stop);
    f("ID", &WalkablePlatform::ID);
    f("movement", &WalkablePlatform::movement);
    f("jumpDelay", &WalkablePlatform::jumpDelay);
}
REGISTER_COMPONENT(WalkablePlatform);
