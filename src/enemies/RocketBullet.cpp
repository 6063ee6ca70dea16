/*
 * Steers a rocket step by step and sets it off. Nothing happens until StartRocket sets init;
 * FixedUpdate then counts the lifetime, bends the heading, moves and tests for arrival. A rocket
 * started without homing first flies to targetPoint, and on reaching it turns targetObject on to
 * chase target. Explode clears init, which keeps both FixedUpdate and OnTriggerEnter2D from acting
 * a second time.
 */
#include "enemies/RocketBullet.h"

#include <algorithm>

#include "hero/Hero.h"
#include "level/LevelHolds.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

namespace {
constexpr int kShotLayer = 11;
}

void RocketBullet::StartRocket(Vector3 point, Transform* homeOn, float seconds, bool homing) {
    targetPoint = point;
    target = homeOn;
    lifeTime = seconds;
    targetObject = homing;
    init = true;
}

void RocketBullet::NonShotLayer() { gameObject()->SetLayer(Layers::kIgnoreRaycast); }
void RocketBullet::ShotLayer() { gameObject()->SetLayer(kShotLayer); }

void RocketBullet::Explode() {
    init = false;
    if (effect) {
        Vector3 e = transform()->eulerAngles();
        Instantiate(effect, transform()->position(), Quaternion::Euler(0, 0, e.z + 180));
    }
    Hero::DeleteObject(gameObject());
}

// Serves contact with the hero and arrival at the target alike; the damage goes to the active hero
// in both cases.
void RocketBullet::HitHero() {
    Explode();
    if (Character* hero = Hero::Active()) Hero::CutHealth(hero, damage, true);
}

void RocketBullet::FixedUpdate() {
    if (!init) return;
    Character* hero = Hero::Active();
    if ((hero && Hero::IsLocked(hero)) || LevelHolds::PausedOrBag()) return;
    const float dt = Time::deltaTime();
    lifeTime -= dt;
    if (lifeTime <= 0) {
        Explode();
        return;
    }
    Vector3 p = transform()->position();
    Vector2 pos{p.x, p.y};
    Vector2 up = transform()->up();

    // On the ignore-raycast layer the rocket's own collider cannot be what the ray meets; the shot
    // layer must return right after.
    NonShotLayer();
    RaycastHit2D ahead = Physics2D::Raycast(pos, up, 1);
    ShotLayer();
    float factor = 1;
    if (ahead.collider && ahead.collider->gameObject()->CompareTag("Ground")) {
        Log::Info("Ground!");
        // Ground ahead makes the rocket turn harder, not fly faster.
        factor = multiSpeed;
    }

    if (targetObject && !target) targetObject = false;  // the target is gone: the point is all that is left
    // The aim lies above the spot that counts as arrival: 0.5 against 0.25 over the target, 1
    // against 0 over the point.
    Vector2 aim = targetObject ? Vector2{target->position().x, target->position().y + 0.5f}
                               : Vector2{targetPoint.x, targetPoint.y + 1};
    Vector2 wanted{aim.x - pos.x, aim.y - pos.y};
    wanted = wanted.magnitude() < 0.00001f ? Vector2{0, 0} : wanted.normalized();
    // Share of the turn made in one step, not scaled by dt: rotSpeed 4 blends 4 percent toward the
    // wanted heading, or 8 percent with the default multiSpeed near ground.
    float t = std::clamp(factor * rotSpeed / 100.f, 0.f, 1.f);
    Vector2 turned{up.x + (wanted.x - up.x) * t, up.y + (wanted.y - up.y) * t};
    // Opposite headings blended half and half cancel out to zero, which has no direction; the
    // rocket then keeps its old one.
    if (turned.magnitude() > 1e-6f) {
        PointUpAt(transform(), turned);
        up = turned.normalized();
    }
    transform()->Translate({up.x * flySpeed * dt, up.y * flySpeed * dt, 0});

    p = transform()->position();
    Vector2 goal = targetObject ? Vector2{target->position().x, target->position().y + 0.25f}
                                : Vector2{targetPoint.x, targetPoint.y};
    if (Vector2::Distance({p.x, p.y}, goal) >= 1) return;
    if (!targetObject) {
        // The chase starts with the next step. If there is no target by then, the flag is cleared
        // again and the rocket stays with the point until its time is up or it is set off.
        targetObject = true;
        return;
    }
    HitHero();
}

void RocketBullet::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !init) return;
    GameObject* go = other->gameObject();
    Character* hero = Hero::Active();
    if (hero && go == Hero::ObjectOf(hero)) {
        HitHero();
        return;
    }
    // Any shot, the hero's too, sets the rocket off; walls, ground, enemies and guards do not.
    if (go->GetComponent<AbstractBullet>()) Explode();
}

void RocketBullet::Reflect(Fields<RocketBullet>& f) {
    f("targetPoint", &RocketBullet::targetPoint);
    f("target", &RocketBullet::target);
    f("targetObject", &RocketBullet::targetObject);
    f("damage", &RocketBullet::damage);
    f("flySpeed", &RocketBullet::flySpeed);
    f("rotSpeed", &RocketBullet::rotSpeed);
    f("multiSpeed", &RocketBullet::multiSpeed);
    f("effect", &RocketBullet::effect);
    f("lifeTime", &RocketBullet::lifeTime);
    f.State("init", &RocketBullet::init);
    f.Method("NonShotLayer", &RocketBullet::NonShotLayer);
    f.Method("ShotLayer", &RocketBullet::ShotLayer);
}
REGISTER_COMPONENT(RocketBullet);
