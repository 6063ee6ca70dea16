#pragma once
#include "enemies/kinds/EnemyGondraDash.h"

// The Gondra shield dasher: a combination and a special hit up close, a frontal shield raised by the first
// hit while it is ready, a charge and dash toward a hero level with it, and a shockwave when it lands from
// an airborne start the level sets.
class EnemyGondraDisable : public EnemyGondraDash {
public:
    float specialDamage = 0;
    float specialRate = 0.4f;
    float specialDelay = 0;
    bool isSpecialFire = false;

    Ref<Animator> shieldObj;
    float shieldFullTime = 5;
    float shieldFullDelay = 20;
    float shieldDelay = 0;
    float shieldTime = 0;
    bool shieldActive = false;

    EnemyGondraDisable() : EnemyGondraDash(false) {}

    void Fighter();
    void Shield();
    void JumpCheck();
    void TriggerSpellID5();
    void LateDamage();
    void TriggerSpellID2();
    void LateShield();
    void ShieldBreak();
    void DisableReaction(Character* character);

    static void Reflect(Fields<EnemyGondraDisable>& f);

protected:
    void FixedUpdate() override;
    bool AcceptsHit(const Hit& hit) const override;
    void BeforeHit(Hit& hit) override;
    void AfterHit(const Hit& hit) override;
    Vector3 EarthCentre() const override { return stayPos; }

private:
    void IdleInTheAir() {
        if (!isGrounded) State(EnemyAnimaStates::Idle);
    }
};
