/*
 * Counts one spawn entry down to its next spawn and lists its fields for reflection.
 */
#include "enemies/EnemySpawnerInfo.h"

bool EnemySpawnerInfo::Tick(float dt) {
    spawnDelay -= dt;
    if (spawnDelay > 0) return false;
    // The overshoot below zero is dropped, not carried over. With the defaults, delay 0 and time
    // 10, the first call already returns true and the next spawn is 10 seconds later.
    spawnDelay = spawnTime;
    return true;
}

void EnemySpawnerInfo::Reflect(Fields<EnemySpawnerInfo>& f) {
    f("title", &EnemySpawnerInfo::title);
    f("enemyPrefab", &EnemySpawnerInfo::enemyPrefab);
    f("otherObject", &EnemySpawnerInfo::otherObject);
    f("point", &EnemySpawnerInfo::point);
    f("lifeTime", &EnemySpawnerInfo::lifeTime);
    f("effect", &EnemySpawnerInfo::effect);
    f("anim", &EnemySpawnerInfo::anim);
    f("spawnTime", &EnemySpawnerInfo::spawnTime);
    f("spawnDelay", &EnemySpawnerInfo::spawnDelay);
    f("preSpawnAnim", &EnemySpawnerInfo::preSpawnAnim);
    f("preSpawnStart", &EnemySpawnerInfo::preSpawnStart);
}
