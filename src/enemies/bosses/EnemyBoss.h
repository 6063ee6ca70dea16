#pragma once
#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A summon entry of a boss: how many enemies of which template, the boss's hold meanwhile, their life.
struct EnemyToSpawn {
    std::string title = "Enemy";
    int count = 1;
    Template enemy;
    Enemy::EnemyAnimaStates anim = Enemy::EnemyAnimaStates::Idle;
    float animTime = 0;
    float lifeTime = -1;  // -1: the summoned enemies stay
    Template effect;

    static void Reflect(Fields<EnemyToSpawn>& f);
};

// A stage look: its own object with sprite, animator and blink, shown alone while the stage runs.
struct EnemyStage {
    std::string title = "Stage";
    Ref<GameObject> stage;
    Enemy::EnemyAnimaStates anim = Enemy::EnemyAnimaStates::Idle;
    float animTime = 0;
    Template effect;

    static void Reflect(Fields<EnemyStage>& f);
};

// A teleport point of a boss.
struct EnemyPoint {
    std::string title = "Position";
    Ref<Transform> position;
    Enemy::EnemyAnimaStates anim = Enemy::EnemyAnimaStates::Idle;
    float animTime = 0;
    Template effect;

    static void Reflect(Fields<EnemyPoint>& f);
};

struct EnemyModel {
    std::string title = "Model";
    Ref<GameObject> model;

    static void Reflect(Fields<EnemyModel>& f);
};

// Base of the bosses: stage looks, teleport points and summons that the fight's stage selector and
// animation events call, and an animation hold during which the enemy step stands still.
class EnemyBoss : public Enemy {
public:
    bool freedom = false;
    std::vector<EnemyToSpawn> spawnableEnemies;
    int curStage = 0;
    std::vector<EnemyStage> stages;
    int curPoint = 0;
    std::vector<EnemyPoint> points;
    std::vector<EnemyModel> models;
    EnemyAnimaStates _anim = EnemyAnimaStates::Idle;
    float _animTime = 0;

    virtual void SetPoint(int ID);
    virtual void SetRandomPoint();
    virtual void SetStage(int ID);
    virtual void SetFreedom(bool free);
    virtual void UpdateSpell() {}
    virtual bool CastSpell(int ID);
    virtual void SpawnEnemy(int ID);

    // The index SetRandomPoint picks for a draw r of [0, 100 n - 100).
    static int RandomPointIndex(int draw);

    static void Reflect(Fields<EnemyBoss>& f);

protected:
    void FixedUpdate() override;
    void BeforeHit(Hit& hit) override;
    void ShotLayer() override;
    void NonShotLayer() override;
    // The boss's step after the hold and the enemy base step; kinds that act in FixedUpdate call it first.
    void BossStep();
    void OnDestroy() override;

private:
    bool _setToAnim = false;
    // Route points carried inside the boss's template are left in the arena at the first step, so they
    // stay put while the boss moves; they go with the boss.
    bool routeLeft = false;
    std::vector<Ref<Transform>> leftPoints;
    void LeaveRoute();

    void LateSetPoint();
    void LateSetStage();
};
