#pragma once
#include <vector>

#include "enemies/bosses/EnemyBoss.h"
#include "level/DialogFrame.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"

class Character;
class LomisaUstrelBird;

// The stationary boss Lomisa. She holds one of three auras at a time (stone hands with a growing
// resistance, a black aura draining health, a blue aura draining energy), switching to the next only when
// a bird the hero touched reaches her. Close damage builds up to a knock-back wave; below half health
// her hard stage sharpens every aura for the rest of the fight.
class BossLomisa : public EnemyBoss {
public:
    static inline Ref<BossLomisa> bossLomisa;

    float resistanceMultiply = 1;
    float resistanceHardRate = 2;
    float resistanceRange = 5;
    int stoneHandDamage = 0;
    float timeToSecondHand = 1;
    float timeToHandAttack = 1;
    float delayToHandAttack = 1;
    float stoneHandDistance = 2.5f;
    Template stoneHandPreff;
    float minHandY = 0;
    Template damageEffect;
    float damageMultiply = 1;
    float silenceTime = 2.5f;
    float damageRange = 5;
    float damageHardRate = 2;
    int damageCounter = 0;
    std::vector<Ref<Enemy>> lifeCrates;
    Template lifeCrate;
    float energyBurnMultiply = 0;
    float energyBurnRange = 5;
    int energyBurnCounter = 0;
    Template energyBurnEffect;
    Template blastPreff;
    float maxBlastY = 11.5f;
    float blastRange = 1;
    int blastSteps = 10;
    int blastDamage = 10;
    int blastCount = 3;
    float timeSlowBirds = 2;
    float delayToSpeechBlast = 3.5f;
    float timeToBlast = 4;
    float delayToBlast = 0;
    bool speechBlast = false;
    Template cratePreff;
    int cratesCount = 2;
    float cratesFallXRandom = 10;
    float timeToRootAfterBlast = 2;
    Template rootPreff;
    float minRootY = -0.25f;
    float rootRange = 1;
    int rootSteps = 15;
    float rootImpulse = 8;
    int rootDamage = 10;
    float rootPerRootDelay = 0.5f;
    RoutineHandle rootAttack;
    float speechTime = 0;
    float timeToSwitchAura = 3;
    float delayToSwitchAura = 0;
    Ref<GameObject> magicCircle;
    std::vector<Ref<LomisaUstrelBird>> birds;
    Template birdPreff;
    Ref<Transform> ustrelSpawnPoint;
    Template lomisaNumbersPreff;
    std::vector<Ref<Transform>> birdPointsStage1;
    std::vector<Ref<Transform>> birdPointsStage2;
    std::vector<Ref<GameObject>> auraEffects;
    Template knocEffect;
    float rangeToKnocback = 3;
    int damageToKnocback = 25;
    int accumDamage = 0;
    DialogFrame knocbackSpeech;
    float knocbackSpeechTime = 1;
    float auraTime = 0;
    int auraID = 0;
    bool closeFightDamage = false;
    bool overlapStage = false;
    bool birdsDead = false;
    std::vector<DialogFrame> lomisaSpeechList;
    bool auraSwitched = false;
    bool isBossLoaded = false;

    // Latched: once her health percent is read below 50 the hard stage holds for good.
    bool HardStage();
    std::vector<Vector2> GetBirdPoints() const;
    void SwitchAura();
    void Aura01();
    void Aura02();
    void Aura03();
    void ExitAura01();
    void ExitAura02();
    void ExitAura03();
    void CreateSpeech();
    void ThrowCrates();
    Routine PushStoneHand();
    Routine RootInvoke(float time);

    // The stone-hands resistance percent at an aura time (h: the hard-stage factor, 1 outside it).
    float Resistance(float time, float h) const;
    // What a hit of `count` leaves at a resistance of r percent.
    static int Resisted(int count, float r);

    void Die() override;
    void UpdateSpell() override;

    static void Reflect(Fields<BossLomisa>& f);

protected:
    // Only spell and melee hits reach her; stuns and instant hits pass her by.
    bool AcceptsHit(const Hit& hit) const override { return hit.Strike(); }
    void BeforeHit(Hit& hit) override;
    void AfterHit(const Hit& hit) override;
    void ShotLayer() override;
    void NonShotLayer() override;

private:
    bool HoldWhilePaused();
    void ProbeGround();
    void LoadOnce();
    bool SwitchingAura(float dt);
    void FollowHero(Character* hero, float dt);
    void RefillBirds();
    void RunAura();
    void Knocback();
    void ExitAura(int id);
    void CreateHand(float x);
    GameObject* Attach(const Template& effect);
};
