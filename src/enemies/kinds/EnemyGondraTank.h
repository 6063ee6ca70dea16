#pragma once
#include "enemies/Enemy.h"

// The Gondra tank: the first hit on a ready shield raises it on the side it faces for a while; hits from
// the front are blocked, one from behind breaks it and the shield recharges. Without the shield it walks up
// to the hero for one slow, heavy hit. Stuns never stun it: each is a hit of nothing for the shield.
class EnemyGondraTank : public Enemy {
public:
    float specialDamage = 10;
    float specialStun = 4;
    float specialRate = 0.4f;
    float specialDelay = 0;
    float animationRate = 0.4f;
    float animationDelay = 0;
    Ref<Animator> shieldObj;
    float shieldFullTime = 5;
    float shieldFullDelay = 20;
    float shieldDelay = 0;
    float shieldTime = 0;
    bool shieldActive = false;

    void Shield();
    void Fighter();
    void TriggerSpellID5();
    void LateDamage();
    void TriggerSpellID2();
    void LateShield();
    void ShieldBreak();

    static void Reflect(Fields<EnemyGondraTank>& f);

protected:
    void FixedUpdate() override;
    bool AcceptsHit(const Hit& hit) const override;
    void BeforeHit(Hit& hit) override;
    void AfterHit(const Hit& hit) override;

private:
    void HealthBarUpkeep();
    Vector2 Facing() const { return facedRight ? Vector2{-1, 0} : Vector2{1, 0}; }
};
