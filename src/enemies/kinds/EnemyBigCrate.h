#pragma once
#include "enemies/Enemy.h"
#include "platform/core/Resources.h"

// A melee crate that also summons: when its summon countdown runs out it raises a magic circle and, 2 s
// later, places a row of crate spawners from beneath itself; then it fights again until the next summon.
class EnemyBigCrate : public Enemy {
public:
    float fireDamage = 0;
    float fireRate = 0.4f;
    float fireDelay = 0;
    float animationRate = 0.4f;
    float animationDelay = 0;
    // Between the start of a strike and its hit, as for the other strikers.
    float strikeDelay = 0.6f;
    Ref<Animator> magicCircle;
    Template cratesSpawnerPreff;
    int cratesCount = 5;
    float timeToSummon = 2;
    float summonTime = 10;
    float summonDelay = 0;
    bool usedForSummon = false;
    bool firstCast = false;

    void Fighter();
    void Summoner();
    void SummonCrates();
    void TriggerSpellID2();
    void LateDamage();

    static void Reflect(Fields<EnemyBigCrate>& f);

protected:
    void FixedUpdate() override;
};
