#pragma once
#include "enemies/bosses/EnemyBoss.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// The flying boss Ubrek. Above half health he hovers at home firing volleys of staged shots and rams
// across the arena every few attacks; below it he patrols between the end points dropping shots. Spell
// and melee hits reach him only while stunned, and every hit returns a share of its damage to the hero.
// Points: 5 home, 6 and 7 the two ends.
class BossUbrek : public EnemyBoss {
public:
    static inline Ref<BossUbrek> ubrek;

    bool isImmortal = true;
    Template bullet;
    float fireDamage = 0;
    float cooldown = 1;
    float actionTime = 1;
    float _cooldown = 0;
    int attackCount = 0;
    int maxAttackCount = 0;
    Vector2 lastPoint;
    int blastWaves = 3;
    Ref<GameObject> damageTaran;
    float _attackDelay = 0;
    float _returnDelay = 0;
    bool turnRight = false;
    int walkLevel = 0;
    float stageTwoBlastDelay = 0.32f;
    float stageTwoBlastCooldown = 0;
    float stageTwoLowCast = 0;
    Template bulletStagePreff;
    Template bulletStageTwoPreff;
    float currentTakeDamage = 0;
    Template returnDamagePreff;
    Ref<Transform> stageTwoLine;
    float escapeDelay = 0;
    Template escapeEffect;
    bool effectUsed = false;
    int ubrekAttackDamage = 35;
    float ubrekAttackStun = 1;

    void UpdateSpell() override;
    bool CastSpell(int ID) override;

    void TriggerSpellID1();
    static void ClearDamageReturn();
    // 1 for stage one (health above the integer half of the maximum), 2 below.
    int Stage() const { return maxHealth / 2 < health ? 1 : 2; }
    // What a hit of effective damage e returns to the hero at a percent p.
    static int ReturnedDamage(float percent, float effective);

    static void Reflect(Fields<BossUbrek>& f);

protected:
    bool AcceptsHit(const Hit& hit) const override;
    void BeforeHit(Hit& hit) override;
    void AfterHit(const Hit& hit) override;

private:
    int returnDue = 0;  // what the hit being taken sends back to the hero

    void StageOne(float dt);
    void StageTwo(float dt);
    Vector3 WalkLevel() const;
    void Escape();
    void FlyHighOrLow(Vector3 p);
    void Patrol(Vector3 p, float dt);
    void LateDamage_Stage1();
    void Shot(const Template& preff, float x);
    void ShowTaran(bool shown);
    void Hold(EnemyAnimaStates state, float time);
    void StepToward(Vector3 goal, float distance);
    void SetBodyKinematic(bool kinematic);
    void SpellOrMeleeHit(int count, float hardCap);
    void InstantHit(int count);
    void ReturnToHero(int amount);
};
