/*
 * Flies a shot by its own rotation each physics step and settles what a contact does to both
 * sides. Contacts are sorted in a fixed order: colliders already met, items, the hero, then the
 * ground, monster and boss tags, and whatever is left bursts the shot. Flight and lifetime both
 * stand still while the active hero is locked.
 */
#include "enemies/DirectedBullet.h"

#include <algorithm>
#include <cmath>

#include "enemies/Enemy.h"
#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "world/Destructable.h"

void DirectedBullet::Remove() { Hero::DeleteObject(gameObject()); }

void DirectedBullet::PushSmall() {
    if (!effPreff) return;
    if (GameObject* e = Instantiate(effPreff, transform()->position())) {
        Vector3 s = e->transform()->localScale();
        e->transform()->SetLocalScale({s.x * 0.5f, s.y * 0.5f, s.z * 0.5f});
        Destroy(e, 1);
    }
}

void DirectedBullet::EffectPush() {
    if (!effPreff) return;
    if (GameObject* e = Instantiate(effPreff, transform()->position())) Destroy(e, 1);
}

void DirectedBullet::FixedUpdate() {
    Character* hero = Hero::Active();
    if (hero && Hero::IsLocked(hero)) return;
    const float dt = Time::deltaTime();
    float a = transform()->eulerAngles().z * 3.14159265f / 180.f;
    // Turns `dir` by the object's z angle: (1, 0) at 90 degrees gives (0, 1). `dir` is not
    // normalised, so its length scales the flight: a length of 2 doubles the pace.
    Vector2 d{dir.x * std::cos(a) - dir.y * std::sin(a), dir.x * std::sin(a) + dir.y * std::cos(a)};
    transform()->Translate({d.x * speed * dt, d.y * speed * dt, 0});
    lifeTime -= dt;
    if (lifeTime <= 0) {
        PushSmall();
        Remove();
    }
}

void DirectedBullet::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    if (std::any_of(triggers.begin(), triggers.end(),
                    [other](const Ref<Collider2D>& c) { return c.get() == other; }))
        return;
    // Recorded before the tests below, so a collider counts once per shot whatever the outcome,
    // and a shot that is not spent cannot hurt the same collider twice.
    triggers.push_back(other);
    GameObject* go = other->gameObject();
    if (go->CompareTag("Item")) return;
    Character* hero = Hero::Active();
    GameObject* heroObject = hero ? Hero::ObjectOf(hero) : nullptr;

    if (Character* struck = Hero::Of(go); struck && go != parent.get() && HeroHits::First(this, struck)) {
        // The cast drops the fraction, so a damage of 7.9 takes 7.
        Hero::CutHealth(struck, int(damage), true);
        EffectPush();
        if (oneShot) {
            Remove();
            return;
        }
    }
    if (go->CompareTag("Ground") || go->CompareTag("Monster") || go->CompareTag("SceneSourceboss")) {
        // A shot of the active hero bursts here, before damage and duels are looked at. The null
        // test matters: with no `parent` and no hero, both sides would be null and compare equal.
        if (GetOwner() && GetOwner() == heroObject) {
            PushSmall();
            Remove();
            return;
        }
        Destructable* prop = go->GetComponent<Destructable>();
        if (!prop && go->transform()->parent())
            prop = go->transform()->parent()->gameObject()->GetComponent<Destructable>();
        // A prop, found on the object or its direct parent, is flown through without a burst from
        // here.
        if (prop) return;
        // Another shot: the duel goes by side, as for the targeted shots. An enemy shot met by a one-shot
        // bullet is spent; a hero-side bullet flies on, an enemy-side one-shot bursts with it.
        if (auto* shot = go->GetComponent<AbstractBullet>(); shot && shot != this) {
            PushSmall();
            if (shot->Priority() != BulletPriority::HERO && oneShot) Hero::DeleteObject(go);
            if (priority != BulletPriority::HERO && oneShot) Remove();
            return;
        }
        if (Enemy* enemy = go->GetComponent<Enemy>()) {
            EffectPush();
            enemy->TakeDamage(int(damage));
            if (oneShot) Remove();
        }
        return;
    }
    PushSmall();
    Remove();
}

void DirectedBullet::Reflect(Fields<DirectedBullet>& f) {
    f("parent", &DirectedBullet::parent);
    f("dir", &DirectedBullet::dir);
    f("oneShot", &DirectedBullet::oneShot);
    f("damage", &DirectedBullet::damage);
    f("effPreff", &DirectedBullet::effPreff);
    f("priority", &DirectedBullet::priority);
    f("lifeTime", &DirectedBullet::lifeTime);
    f.State("triggers", &DirectedBullet::triggers);
    f.Method("PushSmall", &DirectedBullet::PushSmall);
}
REGISTER_COMPONENT(DirectedBullet);
