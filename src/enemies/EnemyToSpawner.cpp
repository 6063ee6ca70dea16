/*
 * Runs a list of spawn timers each physics step and creates what a due entry names. Shortly before
 * an entry is due, the summoner, if there is one, plays its animation and turns to the point;
 * Spawn then places the effect, the enemy and the extra object and re-arms that cue. All timers
 * stand still while a screen holds the level or the summoner cannot spawn.
 */
#include "enemies/EnemyToSpawner.h"

#include "enemies/AISummon.h"
#include "level/LevelHolds.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void EnemyToSpawner::FixedUpdate() {
    if (LevelHolds::AnyScreenHolds()) return;
    if (enemyToSpawner && !enemyToSpawner->CanSpawnEnemy()) return;
    float dt = Time::deltaTime();
    for (EnemySpawnerInfo& info : spawnInfo) {
        // Spawn reads the point without a check, so an entry without one takes this object's own
        // transform first.
        if (!info.point) info.point = transform();
        if (enemyToSpawner && info.PrespawnAnim() && !info.preSpawnStart) {
            enemyToSpawner->SetAnimation(info.anim);
            Vector3 p = info.point->position();
            enemyToSpawner->FaceToDirection({p.x, p.y});
            info.preSpawnStart = true;
        }
        if (!info.Tick(dt)) continue;
        Spawn(info);
    }
}

void EnemyToSpawner::Spawn(EnemySpawnerInfo& info) {
    Vector3 at = info.point->position();
    if (info.effect) Instantiate(info.effect, at);
    if (info.enemyPrefab) {
        if (GameObject* spawned = Instantiate(info.enemyPrefab, at)) {
            // With the default lifeTime of -1 the enemy gets no AISummon; the component also keeps
            // Enemy::Die from dropping loot.
            if (info.lifeTime > 0) {
                auto* summon = spawned->AddComponent<AISummon>();
                summon->lifeTime = info.lifeTime;
                summon->effect = info.effect;
            }
            if (auto* sprite = spawned->GetComponentInChildren<SpriteRenderer>())
                sprite->sortingOrder += totalEnemyCurrentLayer;
            totalEnemyCurrentLayer += 1;
        }
    }
    if (info.otherObject)
        if (GameObject* other = Instantiate(info.otherObject, at); other && info.lifeTime > 0)
            Destroy(other, info.lifeTime);
    info.preSpawnStart = false;
}

void EnemyToSpawner::Reflect(Fields<EnemyToSpawner>& f) {
    f("enemyToSpawner", &EnemyToSpawner::enemyToSpawner);
    f("spawnInfo", &EnemyToSpawner::spawnInfo);
}
REGISTER_COMPONENT(EnemyToSpawner);
