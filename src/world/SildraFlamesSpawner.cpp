#include "world/SildraFlamesSpawner.h"

#include "enemies/AfterTimeSpawn.h"
#include "hero/Character.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void SildraFlamesSpawner::Reflect(Fields<SildraFlamesSpawner>& f) {
    f("lifeTime", &SildraFlamesSpawner::lifeTime);
    f("spawnTime", &SildraFlamesSpawner::spawnTime);
    f.State("spawnDelay", &SildraFlamesSpawner::spawnDelay);
    f("xOffset", &SildraFlamesSpawner::xOffset);
    f("damage", &SildraFlamesSpawner::damage);
    f("flameBullet", &SildraFlamesSpawner::flameBullet);
}
REGISTER_COMPONENT(SildraFlamesSpawner);

void SildraFlamesSpawner::Start() { Destroy(gameObject(), lifeTime); }

void SildraFlamesSpawner::Update() {
    Character* hero = Character::activeCharacter.get();
    if (hero && hero->lockPlayer) return;
    spawnDelay -= Time::deltaTime();
    if (spawnDelay > 0) return;
    spawnDelay = spawnTime;
    if (!flameBullet) return;
    Vector3 p = transform()->position();
    Vector3 at{p.x + Random::Range(-xOffset, xOffset), p.y, p.z};
    if (GameObject* flame = Instantiate(flameBullet, at))
        if (auto* spawn = flame->GetComponent<AfterTimeSpawn>()) spawn->damage = damage;
}
