/*
 * Spawns a flame at a random x around the object on a repeating timer, until the delayed Destroy
 * from Start removes the object. Update counts the delay down, draws a point away from the
 * previous one and passes its damage to the new flame. While an active hero is locked the
 * countdown stands still.
 */
#include "world/SildraFlamesSpawner.h"

#include "enemies/AfterTimeSpawn.h"
#include "hero/Hero.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void SildraFlamesSpawner::Reflect(Fields<SildraFlamesSpawner>& f) {
    f("lifeTime", &SildraFlamesSpawner::lifeTime);
    f("minOffset", &SildraFlamesSpawner::minOffset);
    f("spawnTime", &SildraFlamesSpawner::spawnTime);
    f.State("spawnDelay", &SildraFlamesSpawner::spawnDelay);
    f("xOffset", &SildraFlamesSpawner::xOffset);
    f("damage", &SildraFlamesSpawner::damage);
    f("flameBullet", &SildraFlamesSpawner::flameBullet);
    f.State("lastPoint", &SildraFlamesSpawner::lastPoint);
}
REGISTER_COMPONENT(SildraFlamesSpawner);

void SildraFlamesSpawner::Start() { Destroy(gameObject(), lifeTime); }

void SildraFlamesSpawner::Update() {
    Character* hero = Hero::Active();
    if (hero && Hero::IsLocked(hero)) return;
    spawnDelay -= Time::deltaTime();
    if (spawnDelay > 0) return;
    // Reset in full, so overshoot is dropped: with spawnTime 0.5, a delay that ended at -0.02
    // still becomes 0.5.
    spawnDelay = spawnTime;
    if (!flameBullet) return;
    Vector3 p = transform()->position();
    // Flames keep minOffset apart from the last one; bounded, since a minOffset of 2 * xOffset or more
    // leaves no point that qualifies, and then the last draw stands.
    Vector2 point{p.x + Random::Range(-xOffset, xOffset), p.y};
    // With the object at x 0, minOffset 3 and the last flame at x 2 on the same height, draws
    // between -1 and 5 are thrown again.
    for (int tries = 1; tries < 64 && Vector2::Distance(point, lastPoint) < minOffset; ++tries)
        point = {p.x + Random::Range(-xOffset, xOffset), p.y};
    lastPoint = point;
    Vector3 at{point.x, point.y, 0};
    if (GameObject* flame = Instantiate(flameBullet, at))
        if (auto* spawn = flame->GetComponent<AfterTimeSpawn>()) spawn->damage = damage;
}
