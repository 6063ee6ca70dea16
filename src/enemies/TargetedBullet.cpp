/*
 * Flies a bullet straight along its up axis and settles what it touches. FixedUpdate moves it and
 * ends it when its lifetime is over. OnTriggerEnter2D sorts out props, ignored layers, ground and
 * repeated contacts, then lets PushDamageCharacter and PushDamageOther deal the damage in the
 * order that priority sets. The released flag marks a spent bullet, so further contacts do nothing
 * even if they arrive before the object is gone.
 */
#include "enemies/TargetedBullet.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "enemies/IgnoreShield.h"
#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "level/LevelHolds.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "services/achievements/AchievementManager.h"
#include "services/sound/TotalSound.h"
#include "world/Destructable.h"

void TargetedBullet::Reflect(Fields<TargetedBullet>& f) {
    f("parent", &TargetedBullet::parent);
    f("useGraph", &TargetedBullet::useGraph);
    f("inverseGraph", &TargetedBullet::inverseGraph);
    f("graph", &TargetedBullet::graph);
    f("ignoreBullets", &TargetedBullet::ignoreBullets);
    f("ignoreNPC", &TargetedBullet::ignoreNPC);
    f("ignoreGround", &TargetedBullet::ignoreGround);
    f("ignoreHero", &TargetedBullet::ignoreHero);
    f("oneShot", &TargetedBullet::oneShot);
    f("damage", &TargetedBullet::damage);
    f("instantDamage", &TargetedBullet::instantDamage);
    f("ignoreGroundDelay", &TargetedBullet::ignoreGroundDelay);
    f("prespawnEffect", &TargetedBullet::prespawnEffect);
    f("effPreff", &TargetedBullet::effPreff);
    f("effOnDeathPreff", &TargetedBullet::effOnDeathPreff);
    f("priority", &TargetedBullet::priority);
    f("lifeTime", &TargetedBullet::lifeTime);
    f("speed", &TargetedBullet::speed);
    f.State("triggers", &TargetedBullet::triggers);
    f.State("released", &TargetedBullet::released);
    f("riseSound", &TargetedBullet::riseSound).Names("sound");
    f.Method("KillBullet", &TargetedBullet::KillBullet);
    f.Method("PushSmall", &TargetedBullet::PushSmall);
}
REGISTER_COMPONENT(TargetedBullet);

namespace {
bool Paused() { return LevelHolds::PausedOrBag(); }

// Null without an active hero. A missing owner would then compare equal to it, which is why
// OnTriggerEnter2D tests GetOwner() before comparing.
GameObject* HeroObject() {
    Character* hero = Hero::Active();
    return hero ? Hero::ObjectOf(hero) : nullptr;
}
}  // namespace

void TargetedBullet::OnEnable() {
    gameObject()->SetLayer(Layers::NameToLayer("Default"));
    if (!riseSound.empty()) TotalSound::PlayAround("BulletRise", riseSound, 1);
}

void TargetedBullet::Start() {
    if (parent) gameObject()->name = gameObject()->name + "[" + parent->name + "]";
    triggers.clear();
    if (prespawnEffect)
        if (GameObject* e = Instantiate(prespawnEffect, transform()->position())) {
            Vector3 s = e->transform()->localScale();
            // Half the size the effect has by itself; PushSmall does the same.
            e->transform()->SetLocalScale({s.x * 0.5f, s.y * 0.5f, s.z * 0.5f});
        }
}

void TargetedBullet::Remove() { Hero::DeleteObject(gameObject()); }

void TargetedBullet::DeathEffect() {
    if (!effOnDeathPreff) return;
    if (GameObject* e = Instantiate(effOnDeathPreff, transform()->position())) Destroy(e, 1);
}

void TargetedBullet::FixedUpdate() {
    if (Paused()) return;
    const float dt = Time::deltaTime();
    // Falls four times as fast as real time: a delay of 2 is over after half a second.
    ignoreGroundDelay -= 4 * dt;
    Vector2 up = transform()->up();
    transform()->Translate({up.x * speed * dt, up.y * speed * dt, 0});
    if (useGraph && graph) {
        float a = transform()->localEulerAngles().z;
        graph->flipY = inverseGraph ? a <= -180 : (a > -180 || a > 180);
    }
    lifeTime -= dt;
    if (lifeTime <= 0) {
        // The effect takes its position from the bullet, so it is created before the removal.
        DeathEffect();
        Remove();
    }
}

void TargetedBullet::PushSmall() {
    if (!effPreff) return;
    if (GameObject* e = Instantiate(effPreff, transform()->position())) {
        Vector3 s = e->transform()->localScale();
        e->transform()->SetLocalScale({s.x * 0.5f, s.y * 0.5f, s.z * 0.5f});
        Destroy(e, 1);
    }
}

// Full-size effect for a hit that dealt damage, while PushSmall marks an end without any. The
// shared counter draws each new sprite above the one before.
void TargetedBullet::EffectPush() {
    if (!effPreff) return;
    if (GameObject* e = Instantiate(effPreff, transform()->position())) {
        if (auto* r = e->GetComponent<SpriteRenderer>()) r->sortingOrder += totalPushCurrentLayer;
        ++totalPushCurrentLayer;
        Destroy(e, 1);
    }
}

void TargetedBullet::KillBullet() {
    PushSmall();
    Remove();
}

void TargetedBullet::OnTriggerEnter2D(Collider2D* other) {
    if (!other || released || Paused()) return;
    GameObject* go = other->gameObject();
    Destructable* prop = go->GetComponent<Destructable>();
    // The collider may sit on a child of the prop, so the direct parent is searched as well.
    if (!prop && go->transform()->parent())
        prop = go->transform()->parent()->gameObject()->GetComponent<Destructable>();
    // The prop breaks on its own side; a hero shot bursts on it unless it is a shield breaker.
    if (prop && prop->gameObject()->name.find("ShieldDestroyer") == std::string::npos && GetOwner() &&
        GetOwner() == HeroObject()) {
        PushSmall();
        Remove();
        return;
    }
    // Enemy::Die moves a dying enemy to this layer, so bullets pass through its body.
    if (go->layer() == Layers::kIgnoreRaycast) return;
    // Tested before the triggers list, so ground passed during the delay still stops the bullet if
    // it is entered again later.
    if (go->CompareTag("Ground") && !ignoreGround && ignoreGroundDelay <= 0) {
        PushSmall();
        Remove();
        return;
    }
    // Each collider gets one turn: a bullet that flies on through an enemy and meets the same
    // collider again does not hurt it twice.
    if (std::any_of(triggers.begin(), triggers.end(),
                    [other](const Ref<Collider2D>& c) { return c.get() == other; }))
        return;
    triggers.push_back(other);
    if (go->CompareTag("Item")) return;
    // If the first call spends the bullet, released makes the second return at once.
    if (priority == BulletPriority::NPC) {
        PushDamageCharacter(other);
        PushDamageOther(other);
    } else {
        PushDamageOther(other);
        PushDamageCharacter(other);
    }
}

void TargetedBullet::PushDamageCharacter(Collider2D* collider) {
    if (released || ignoreHero || !collider) return;
    GameObject* go = collider->gameObject();
    Character* hero = Hero::Of(go);
    // The bullet's own shooter is ruled out before HeroHits::First is asked, so that call is made
    // only for a hit that could count.
    if (hero && go != parent.get() && HeroHits::First(this, hero)) {
        Hero::CutHealth(hero, int(damage), true);
        EffectPush();
        released = true;
        Remove();
    }
    // A hero-side collider without the hero on it is a guard: it sends enemy shots back.
    if (go->CompareTag("Character") && !hero && parent.get() != HeroObject() &&
        !GetComponent<IgnoreShield>()) {
        AchievementManager::SetData("otragenee", "OTR_001", 1);
        Vector3 e = transform()->localEulerAngles();
        // Flight follows the up axis, so half a turn sends the bullet back the way it came.
        transform()->SetLocalEulerAngles({e.x, e.y, e.z + 180});
        // From now on the bullet can hurt enemies, its shooter included, unless that collider is
        // already in triggers.
        ignoreNPC = false;
    }
}

void TargetedBullet::PushDamageOther(Collider2D* collider) {
    if (released || !collider) return;
    GameObject* go = collider->gameObject();
    // Damage is reserved for colliders tagged Monster; anything else leaves the bullet flying.
    if (!go->CompareTag("Monster")) return;
    if (!ignoreBullets && go->GetComponent<AbstractBullet>() && priority == BulletPriority::NPC && oneShot) {
        PushSmall();
        Remove();
    }
    Enemy* enemy = go->GetComponent<Enemy>();
    if (ignoreNPC || !enemy) return;
    if (instantDamage)
        enemy->TakeInstantDamage(int(damage));
    else
        enemy->TakeDamage(int(damage));
    EffectPush();
    // A boss stops even a bullet that would fly on through other enemies.
    if (oneShot || enemy->isEnemyBoss) {
        released = true;
        Remove();
        DeathEffect();
    }
}
