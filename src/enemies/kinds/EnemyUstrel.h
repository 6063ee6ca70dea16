#pragma once
#include "enemies/Enemy.h"
#include "platform/core/Resources.h"

class Character;

// Two variants. The walker strikes in reach and, at mid range, blinks behind the hero's back and strikes at
// once, double on a hero who turns its back. The bird stays put and launches a homing rocket now and then.
class EnemyUstrel : public Enemy {
public:
    float fireDamage = 0;
    float fireRate = 0.4f;
    float fireDelay = 0;
    float animationRate = 0.4f;
    float animationDelay = 0;
    float damageTime = 0.6f;
    Ref<Animator> blinkEffect;
    Template blinksCritEffect;
    float blinksRate = 0;
    float blinksDelay = 0;
    bool useBird = false;
    Template bullet;
    Ref<Transform> leftPoint;
    Ref<Transform> rightPoint;
    float blastDelay = 0;
    float _blastDelay = 0;
    int bulletDamage = 0;
    float shotDelay = 0;
    float lifeTime = 2;

    void TriggerSpellID1();
    void LateDamage();
    void TriggerSpellID2();
    void LateBlink();
    void UstrelShot();
    void TriggerSpellID3();
    void LateAttack();
    void LateDamage____();

    static void Reflect(Fields<EnemyUstrel>& f);

protected:
    void FixedUpdate() override;

private:
    void Strike(Character* hero);
};
