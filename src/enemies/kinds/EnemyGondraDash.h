#pragma once
#include <vector>

#include "enemies/Enemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/Physics2D.h"

class Character;

// What the shield dasher and the Gondra fighter share: the three-hit combination, the dash (a charge, then
// three stages back and forth along the floor that turn early at edges and walls, with a detector shown)
// and the rings of a landing shockwave. Each kind decides when to charge and what a hit does meanwhile.
class EnemyGondraDash : public Enemy {
public:
    // Combination.
    float fireDamage = 0;
    float fireRate = 0.4f;
    float fireDelay = 0;
    float animationRate = 0.4f;
    float animationDelay = 0;
    int punchScore = 0;

    // Dash.
    Ref<GameObject> disableDetector;
    float disableDamage = 0;
    float disableTime = 0;
    float disableChargeTime = 10;
    float disableChargeDelay = 0;
    float disableSpeed = 3;
    int _disWalkSideID = 0;
    int _disWalkCountID = 0;
    std::vector<int> _stage_steps{25, 50, 25};
    float disableRate = 0.4f;
    float disableDelay = 0;
    float disableАnimationRate = 0.4f;
    float disableАnimationDelay = 0;  // above 0 while a dash runs; nothing counts it down

    // Landing shockwave.
    float jumpDamage = 0;
    float jumpTime = 2;
    float jumpCastDelay = 0;
    float jumpUseTime = 5;
    float jumpUseDelay = 0;
    Template earthEffect;
    float jumpEarthVolume = 5;
    float jumpEarthRate = 0;
    Vector3 stayPos;

    void TriggerSpellID1();
    void LateDamage_Stage1() { CombinationHit(1); }
    void LateDamage_Stage2() { CombinationHit(2); }
    void LateDamage_Stage3() { CombinationHit(3); }

    void TriggerSpellID3();
    void DisableWalk();
    void DisableSpellID3();
    void EarthVolume();

    bool DashRunning() const { return disableАnimationDelay > 0; }
    // The running difficulty of the level; a scene without a level set-up plays the player's choice.
    static bool Hard();

protected:
    explicit EnemyGondraDash(bool fighterDash) : fighterDash_(fighterDash) {}
    // Where a ring's two pieces spread from.
    virtual Vector3 EarthCentre() const = 0;
    // With the hero `inReach` the dash charges (holding the step) and fires once charged; otherwise its
    // cooldown falls. A running dash walks on and holds the step too. True when the step is held.
    bool ChargeOrDash(bool inReach, float dt);
    Vector2 Facing() const { return facedRight ? Vector2{-1, 0} : Vector2{1, 0}; }
    // Runs the ray with the enemy on the layer rays pass, as every probe of its own must.
    RaycastHit2D OwnRay(Vector2 origin, Vector2 dir, float length);

    // The fields in the order the level editor groups them; each kind places them among its own.
    template <class T>
    static void ReflectCombination(Fields<T>& f);
    template <class T>
    static void ReflectDisable(Fields<T>& f);
    template <class T>
    static void ReflectJump(Fields<T>& f);

private:
    bool fighterDash_;
    void CombinationHit(int stage);
    void EndStage();
};

template <class T>
void EnemyGondraDash::ReflectCombination(Fields<T>& f) {
    constexpr bool withSpecial = requires { &T::specialDamage; };
    f("fireDamage", &EnemyGondraDash::fireDamage);
    if constexpr (withSpecial) f("specialDamage", &T::specialDamage);
    f("fireRate", &EnemyGondraDash::fireRate);
    f("fireDelay", &EnemyGondraDash::fireDelay);
    if constexpr (withSpecial) {
        f("specialRate", &T::specialRate);
        f("specialDelay", &T::specialDelay);
    }
    f("animationRate", &EnemyGondraDash::animationRate);
    f("animationDelay", &EnemyGondraDash::animationDelay);
    f.State("punchScore", &EnemyGondraDash::punchScore);
    f.Method("TriggerSpellID1", &EnemyGondraDash::TriggerSpellID1);
    f.Method("LateDamage_Stage1", &EnemyGondraDash::LateDamage_Stage1);
    f.Method("LateDamage_Stage2", &EnemyGondraDash::LateDamage_Stage2);
    f.Method("LateDamage_Stage3", &EnemyGondraDash::LateDamage_Stage3);
}

template <class T>
void EnemyGondraDash::ReflectDisable(Fields<T>& f) {
    f("disableDetector", &EnemyGondraDash::disableDetector);
    f("disableDamage", &EnemyGondraDash::disableDamage);
    f("disableTime", &EnemyGondraDash::disableTime);
    f("disableChargeTime", &EnemyGondraDash::disableChargeTime);
    f("disableChargeDelay", &EnemyGondraDash::disableChargeDelay);
    f("disableSpeed", &EnemyGondraDash::disableSpeed);
    f("_disWalkSideID", &EnemyGondraDash::_disWalkSideID);
    f("_disWalkCountID", &EnemyGondraDash::_disWalkCountID);
    f("_stage_steps", &EnemyGondraDash::_stage_steps);
    f("disableRate", &EnemyGondraDash::disableRate);
    f("disableDelay", &EnemyGondraDash::disableDelay);
    f("disableАnimationRate", &EnemyGondraDash::disableАnimationRate);
    f("disableАnimationDelay", &EnemyGondraDash::disableАnimationDelay);
    f.Method("TriggerSpellID3", &EnemyGondraDash::TriggerSpellID3);
    f.Method("DisableWalk", &EnemyGondraDash::DisableWalk);
    f.Method("DisableSpellID3", &EnemyGondraDash::DisableSpellID3);
}

template <class T>
void EnemyGondraDash::ReflectJump(Fields<T>& f) {
    f("jumpDamage", &EnemyGondraDash::jumpDamage);
    f("jumpTime", &EnemyGondraDash::jumpTime);
    f("jumpCastDelay", &EnemyGondraDash::jumpCastDelay);
    f("jumpUseTime", &EnemyGondraDash::jumpUseTime);
    f("jumpUseDelay", &EnemyGondraDash::jumpUseDelay);
    f("earthEffect", &EnemyGondraDash::earthEffect);
    f("jumpEarthVolume", &EnemyGondraDash::jumpEarthVolume);
    f("jumpEarthRate", &EnemyGondraDash::jumpEarthRate);
    f.State("stayPos", &EnemyGondraDash::stayPos);
    f.Method("EarthVolume", &EnemyGondraDash::EarthVolume);
}
