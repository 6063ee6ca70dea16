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

void WalkablePlatform::FlushJump() { jumpDelay = 0.05f; }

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
    const float dt = Time::deltaTime();
    jumpDelay -= dt;
    if (stop || waypoints.empty()) return;
    ID = std::clamp(ID, 0, int(waypoints.size()) - 1);
    if (!waypoints[size_t(ID)]) return;
    Vector3 here = transform()->position();
    Vector3 target = waypoints[size_t(ID)]->position();
    Vector2 to{target.x - here.x, target.y - here.y};
    float step = speed * dt;
    float distance = std::sqrt(to.sqrMagnitude());
    bool arrives = distance <= step;
    if (!arrives) movement = {to.x / distance * speed, to.y / distance * speed};
    // Just left by a jump while rising: hold, so the platform does not catch up with the hero.
    if (jumpDelay > 0) return;
    if (arrives) {
        transform()->SetPosition({target.x, target.y, here.z});
        if (++ID >= int(waypoints.size())) {
            std::reverse(waypoints.begin(), waypoints.end());
            ID = waypoints.size() > 1 ? 1 : 0;
        }
        return;
    }
    transform()->SetPosition({here.x + movement.x * dt, here.y + movement.y * dt, here.z});
    // The carried hero moves with the platform; running the way it travels he keeps his own running
    // speed instead of adding the platform's to it. Against it he is slower by the platform's.
    if (Character* hero = characterEnter.get(); hero && hero->isMoving()) {
        bool withIt = hero->facedRight() ? movement.x > 0 : movement.x < 0;
        if (withIt) {
            Vector3 p = hero->transform()->position();
            hero->transform()->SetPosition({p.x - movement.x * dt, p.y, p.z});
        }
    }
}

void WalkablePlatform::OnCollisionEnter2D(const Collision2D& collision) {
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
