#pragma once
#include <vector>

#include "enemies/Enemy.h"
#include "enemies/EnemySpawnerInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Timed spawning of enemies, effects and objects, optionally performed by a summoner enemy.
class EnemyToSpawner : public Behaviour {
public:
    Ref<Enemy> enemyToSpawner;
    std::vector<EnemySpawnerInfo> spawnInfo;

    // Raises the drawing order of each spawned enemy over the last; never reset.
    static inline int totalEnemyCurrentLayer = 0;

    static void Reflect(Fields<EnemyToSpawner>& f);

protected:
    void FixedUpdate() override;

private:
    void Spawn(EnemySpawnerInfo& info);
};
