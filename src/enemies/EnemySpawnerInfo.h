#pragma once
#include <string>

#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

// One timed spawn of a spawner: an enemy, an effect and another object at a point.
struct EnemySpawnerInfo {
    std::string title;
    Template enemyPrefab;
    Template otherObject;
    Ref<Transform> point;
    float lifeTime = -1;
    Template effect;
    std::string anim;
    float spawnTime = 10;
    float spawnDelay = 0;
    float preSpawnAnim = 0;
    bool preSpawnStart = false;

    bool PrespawnAnim() const { return spawnDelay <= preSpawnAnim; }
    // Counts down one step; true (and re-armed) when a spawn is due.
    bool Tick(float dt);

    static void Reflect(Fields<EnemySpawnerInfo>& f);
};
