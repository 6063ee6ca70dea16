#pragma once
#include "enemies/kinds/EnemyGondraDash.h"

// The Gondra fighter: the three-hit combination up close, a charge and dash toward a hero level with it
// (untouchable while it charges; its detector hurts the hero it meets), and, when the level allows it, a
// leap in two straight legs onto a grounded hero that lands with a slam and a shockwave.
class EnemyGondraFighter : public EnemyGondraDash {
public:
    bool jumpSpellEnabled = false;
    bool useJump = false;
    bool overlapHeight = false;
    Vector2 startPoint;
    Vector2 highPoint;
    Vector2 bestPoint;
    float lastDistance = 0;
    Ref<Behaviour> dopplerEffect;  // the afterimage trail; its "useEffect" flag is switched by the leap
    float fallingDistance = 0.25f;
    bool fallingSound = false;

    EnemyGondraFighter() : EnemyGondraDash(true) {}

    void Fighter();
    void UseJumpWalk();
    void JumpCheck();
    void DisableReaction(Character* character);
    bool ChargeUnderWay() const { return disableChargeDelay > 0; }

    bool OnShieldReaction() override;

    static void Reflect(Fields<EnemyGondraFighter>& f);

protected:
    void FixedUpdate() override;
    bool AcceptsHit(const Hit& hit) const override;
    void BeforeHit(Hit& hit) override;
    Vector3 EarthCentre() const override { return {bestPoint.x, bestPoint.y - 2.f / 3.f, 0}; }

private:
    void StartLeap(Vector2 hero, Vector2 own);
    void Trail(bool on);
};
