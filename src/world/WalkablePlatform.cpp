/*
 * Moves a platform between its waypoints and carries whoever stands on it by making them children
 * of its transform. Contacts of feet circles attach and detach riders, and characterEnter holds
 * the hero being carried. Update goes through its waits first, then picks the target waypoint,
 * computes movement, and last shifts the platform and corrects the hero. Starting positions are
 * set once for all platforms through the shared initedStaticArea flag.
 */
#include "world/WalkablePlatform.h"

#include <algorithm>
#include <cmath>

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "level/LevelHolds.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"

namespace {
// Only the feet circle counts: the hero's capsule and trigger boxes brush platforms from the side.
bool IsFeet(const Collider2D* c) { return c && c->IsExactly<CircleCollider2D>(); }

bool IsEnemy(GameObject* o) { return o && o->GetComponent<Enemy>(); }
}  // namespace

// Ends the ride only as far as the body and characterEnter go; the hero stays a child of the
// platform until OnCollisionExit2D detaches him.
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
    // The first platform to start with the flag clear places them all, so the Start of the others
    // does not move them again.
    for (WalkablePlatform* p : FindObjectsOfType<WalkablePlatform>()) p->RestartPoint();
    initedStaticArea = true;
}

void WalkablePlatform::RestartPoint() {
    if (ignoreCharacterInfluence || waypoints.empty() || !waypoints[0]) return;
    transform()->SetPosition(waypoints[0]->position());
}

void WalkablePlatform::Start() {
    if (!ignoreCharacterInfluence && !initedStaticArea) RestartPoints();
}

void WalkablePlatform::Update() {
    const float dt = Time::deltaTime();
    if (LevelHolds::PausedOrBag()) {
        // Set again on each paused frame, so the platform stays still for 0.12 s of running time
        // after the pause ends.
        fluxExit = 0.12f;
        return;
    }
    // Resuming after a pause waits a moment, so the hero lands back before the platform moves off.
    fluxExit -= dt;
    if (fluxExit > 0) return;
    // characterInit stays set once a hero has boarded, so a platform that waited for him keeps
    // travelling after he leaves.
    if (needCharacter && !characterEnter && !characterInit) return;

    movingDelay += dt;
    // The timer runs from -movingTime up to movingTime and wraps. With movingTime 1 the sway below
    // pushes one way for a second, then the opposite way for a second.
    if (movingDelay >= movingTime) movingDelay = -movingTime;
    jumpDelay -= dt;

    if (waypoints.empty()) return;
    // The size itself is allowed: it means the last waypoint has been passed and leads to the
    // reversal below.
    ID = std::clamp(ID, 0, int(waypoints.size()));
    auto targetOf = [&](int i) {
        Transform* w = waypoints[size_t(i)].get();
        // An empty waypoint counts as the platform's own position, so its distance is 0 and it is
        // skipped.
        return w ? w->position() : transform()->position();
    };
    Vector3 here = transform()->position();
    auto distanceTo = [&](Vector3 t) { return std::hypot(t.x - here.x, t.y - here.y); };
    float d = ID < int(waypoints.size()) ? distanceTo(targetOf(ID)) : 0;
    if (ID < int(waypoints.size()) && d < 0.1f) ++ID;
    if (ID >= int(waypoints.size())) {
        // After A, B, C the list becomes C, B, A with ID 0. The platform already stands at C, so
        // the next frame moves on to B. Movement is zero for the turning frame.
        std::reverse(waypoints.begin(), waypoints.end());
        ID = 0;
        movement = {};
        return;
    }
    Vector3 target = targetOf(ID);
    Vector2 to{target.x - here.x, target.y - here.y};
    float length = std::sqrt(to.sqrMagnitude());
    // A target at the platform's own position gives no direction instead of a division by zero.
    Vector2 direction = length > 1e-5f ? Vector2{to.x / length, to.y / length} : Vector2{};
    // The sway stops within 0.25 of the waypoint, so that it cannot keep the platform from getting
    // within 0.1, where it counts as reached.
    if (d > 0.25f && movingAnimator) {
        float sign = movingDelay >= 0 ? 1.f : -1.f;
        direction = {direction.x + sign * movingMagnitude.x, direction.y + sign * movingMagnitude.y};
    }
    // Set before the hold below, so IsMovingUp and velocityUp still report the intended motion
    // while the platform stands.
    movement = {direction.x * speed, direction.y * speed};

    // Just left by a jump while rising: hold, so the platform does not catch up with the hero.
    if (jumpDelay > 0 || stop) return;
    transform()->SetPosition({here.x + movement.x * dt, here.y + movement.y * dt, here.z});
    // The carried hero moves with the platform; running the way it travels he keeps his own running
    // speed instead of adding the platform's to it. Against it he is slower by the platform's.
    if (Character* hero = characterEnter.get(); hero && hero->isMoving()) {
        bool withIt = hero->facedRight() ? movement.x > 0 : movement.x < 0;
        if (withIt) {
            Vector3 p = hero->transform()->position();
            // As a child he has just been shifted along with the platform. With movement.x 0.8 and
            // dt 0.02 that was 0.016, which is taken off again; his height is left alone.
            hero->transform()->SetPosition({p.x - movement.x * dt, p.y, p.z});
        }
    }
}

void WalkablePlatform::OnDestroy() {
    // Riders must not be torn down with the platform; last child first, as they were stacked.
    auto& children = transform()->children();
    // Detaching a rider takes it out of this same list, so counting down keeps the remaining
    // indexes valid.
    for (size_t i = children.size(); i-- > 0;) {
        GameObject* o = children[i]->gameObject();
        if (o->GetComponent<Character>() || IsEnemy(o)) o->transform()->SetParent(nullptr);
    }
}

void WalkablePlatform::OnCollisionEnter2D(const Collision2D& collision) {
    Collider2D* c = collision.collider();
    if (!IsFeet(c) || c->isTrigger) return;
    GameObject* other = collision.gameObject();
    if (auto* hero = other->GetComponent<Character>()) {
        // A hero below the platform's origin is not picked up, nor is a second one while someone
        // is carried.
        if (characterEnter || other->transform()->position().y <= transform()->position().y) return;
        currentCharacterPlatform = this;
        characterInit = true;
        other->transform()->SetParent(transform());
        characterEnter = hero;
    } else if (IsEnemy(other)) {
        other->transform()->SetParent(transform());
    }
}

void WalkablePlatform::OnCollisionExit2D(const Collision2D& collision) {
    Collider2D* c = collision.collider();
    if (!IsFeet(c) || c->isTrigger) return;
    GameObject* other = collision.gameObject();
    if (other->GetComponent<Character>()) {
        Flush();
        // The parent is checked so that a hero who has already been attached elsewhere is not torn
        // loose from there.
        if (other->transform()->parent() == transform()) other->transform()->SetParent(nullptr);
    } else if (IsEnemy(other) && other->transform()->parent() == transform()) {
        other->transform()->SetParent(nullptr);
    }
}

// Enemies may also board through trigger contacts, which the collision handlers turn away when the
// feet circle is a trigger. The hero is not attached this way.
void WalkablePlatform::OnTriggerEnter2D(Collider2D* other) {
    if (IsFeet(other) && IsEnemy(other->gameObject()))
        other->gameObject()->transform()->SetParent(transform());
}

void WalkablePlatform::OnTriggerExit2D(Collider2D* other) {
    if (!IsFeet(other) || !IsEnemy(other->gameObject())) return;
    if (other->gameObject()->transform()->parent() == transform())
        other->gameObject()->transform()->SetParent(nullptr);
}

void WalkablePlatform::Reflect(Fields<WalkablePlatform>& f) {
    f("waypoints", &WalkablePlatform::waypoints);
    f("ignoreCharacterInfluence", &WalkablePlatform::ignoreCharacterInfluence);
    f("speed", &WalkablePlatform::speed);
    f("movingAnimator", &WalkablePlatform::movingAnimator);
    f("movingMagnitude", &WalkablePlatform::movingMagnitude);
    f("movingTime", &WalkablePlatform::movingTime);
    f("movingDelay", &WalkablePlatform::movingDelay);
    f("needCharacter", &WalkablePlatform::needCharacter);
    f("stop", &WalkablePlatform::stop);
    f("ID", &WalkablePlatform::ID);
    f.State("movement", &WalkablePlatform::movement);
    f.State("characterInit", &WalkablePlatform::characterInit);
    f.State("characterEnter", &WalkablePlatform::characterEnter);
    f.State("fluxExit", &WalkablePlatform::fluxExit);
    f.State("jumpDelay", &WalkablePlatform::jumpDelay);
}
REGISTER_COMPONENT(WalkablePlatform);
