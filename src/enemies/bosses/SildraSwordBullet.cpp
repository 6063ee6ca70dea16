/*
 * Drives a light sword from its appearance to its landing. With useEffectsAndNavi set, Update
 * waits out creationTime, lets the sword rise and turn to the hero while pushTime lasts, and then
 * sets inited, which starts the flight; otherwise Start sets inited at once. While the active hero
 * is locked, Update does nothing. Trigger contacts matter only once inited is set: ground leads to
 * Land, and a living hero takes damage and raises the hit count shared with SildraSwordsCounter.
 */
#include "enemies/bosses/SildraSwordBullet.h"

#include <algorithm>
#include <cmath>

#include "enemies/bosses/SildraSwordsCounter.h"
#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "world/Destructable.h"

namespace {
// Turns the transform so that its up axis points along the given vector: {1, 0} gives 0 - 90 = -90
// degrees. A vector of almost no length has no direction and changes nothing.
void PointUp(Transform* t, Vector2 up) {
    if (up.magnitude() < 1e-6f) return;
    t->SetEulerAngles({0, 0, std::atan2(up.y, up.x) * 57.29578f - 90.f});
}
}  // namespace

void SildraSwordBullet::Start() {
    if (!useEffectsAndNavi) {
        inited = true;
        return;
    }
    Vector3 p = transform()->position();
    if (effect) Instantiate(effect, p + Vector3{0, 0.25f, 0});
    // The rise ends one unit above the starting point.
    perfectPos = p + Vector3{0, 1, 0};
}

void SildraSwordBullet::Update() {
    Character* hero = Hero::Active();
    // Returning before the timers are touched makes the sword resume exactly where it stopped.
    if (hero && Hero::IsLocked(hero)) return;
    float dt = Time::deltaTime();
    if (useEffectsAndNavi) {
        // Also runs down during the creation wait, which does no harm since it is set afresh when
        // that wait ends.
        pushTime -= dt;
        creationTime -= dt;
        Vector3 p = transform()->position();
        if (creationTime <= 0 && useInstantDamage && hero && !Hero::IsDead(hero)) {
            Vector3 h = Hero::Position(hero);
            if (Vector2::Distance({p.x, p.y}, {h.x, h.y}) < 1) {
                // Standing where it rises hurts, but only a flying sword counts as a hit taken.
                Hero::CutHealth(hero, damage, true);
                Destroy(gameObject());
                // Destroy is paired with disabling so that no further update deals the damage
                // again.
                SetEnabled(false);
                return;
            }
        }
        if (creationTime <= 0 && pushTime > 0) {
            // Each update covers a twentieth of the way left, so the rise slows down near
            // perfectPos: with 1 unit left it moves 0.05, with 0.5 left 0.025.
            Vector3 next{p.x + (perfectPos.x - p.x) * 0.05f, p.y + (perfectPos.y - p.y) * 0.05f, 0};
            transform()->SetPosition(next);
            if (hero) {
                // The aim is one unit above the hero's position.
                Vector3 h = Hero::Position(hero) + Vector3{0, 1, 0};
                Vector2 d = Vector2{h.x - next.x, h.y - next.y}.normalized();
                Vector2 up = transform()->up();
                // The share of the turn made in this update: 0.02 seconds gives 0.1 of the
                // difference between up and the aim. The clamp keeps a long frame from turning
                // past it.
                float k = std::clamp(5 * dt, 0.f, 1.f);
                PointUp(transform(), up + (d - up) * k);
            }
        }
        if (creationTime <= 0) {
            // The first update after the wait starts a hover of 1.8 seconds. initPush stops it
            // from being started again, so the next time pushTime has run out the flight begins.
            if (!initPush) {
                initPush = true;
                pushTime = 1.8f;
            } else if (pushTime <= 0) {
                inited = true;
            }
        }
    }
    if (inited) {
        Vector2 up = transform()->up() * (speed * dt);
        transform()->Translate({up.x, up.y, 0});
        // Counts only time in flight, so waiting and hovering do not use up the limit.
        flightTime += dt;
        if (flightTime >= kFlightLimit) {
            Destroy(gameObject());
            SetEnabled(false);
        }
    }
}

void SildraSwordBullet::OnTriggerEnter2D(Collider2D* other) {
    // A spent sword may still get contacts in the same step, and one that has not started to fly
    // must not land or hit.
    if (readyToDestroy || !inited || !other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("Ground")) {
        Land();
        return;
    }
    if (!go->CompareTag("Character")) return;
    Character* hero = Hero::Of(go);
    if (!hero || Hero::IsDead(hero) || !HeroHits::First(this, hero)) return;
    // Reached only after every test above has passed, so a rejected contact cannot spoil a fight
    // without hits.
    SildraSwordsCounter::hits += 1;
    Hero::CutHealth(hero, damage, true);
    readyToDestroy = true;
    Destroy(gameObject());
}

void SildraSwordBullet::Land() {
    if (GameObject* ground = lightSword.get()) {
        // Detached before this object is destroyed, so the ground sword can stay behind in the
        // arena.
        ground->transform()->SetParent(nullptr, true);
        ground->SetActive(true);
        if (initByHitGround)
            if (Destructable* prop = ground->GetComponentInChildren<Destructable>(true))
                prop->DamageObject(999999);
    }
    if (effectEnd) Instantiate(effectEnd, transform()->position() + Vector3{0, 0.25f, 0});
    // Only one landing, even when two grounds are touched in the same step.
    readyToDestroy = true;
    Destroy(gameObject());
}

void SildraSwordBullet::Reflect(Fields<SildraSwordBullet>& f) {
    f("inited", &SildraSwordBullet::inited);
    f("speed", &SildraSwordBullet::speed);
    f("creationTime", &SildraSwordBullet::creationTime);
    f("initPush", &SildraSwordBullet::initPush);
    f("pushTime", &SildraSwordBullet::pushTime);
    f("damage", &SildraSwordBullet::damage);
    f("effect", &SildraSwordBullet::effect);
    f("effectEnd", &SildraSwordBullet::effectEnd);
    f("lightSword", &SildraSwordBullet::lightSword);
    f("perfectPos", &SildraSwordBullet::perfectPos);
    f("useEffectsAndNavi", &SildraSwordBullet::useEffectsAndNavi);
    f("useInstantDamage", &SildraSwordBullet::useInstantDamage);
    f("initByHitGround", &SildraSwordBullet::initByHitGround);
    f("readyToDestroy", &SildraSwordBullet::readyToDestroy);
    f.State("flightTime", &SildraSwordBullet::flightTime);
}
REGISTER_COMPONENT(SildraSwordBullet);
