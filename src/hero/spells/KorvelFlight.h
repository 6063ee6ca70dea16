#pragma once
#include <vector>

#include "hero/spells/CharSpell.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

class KorvelTaranHook;

// Korvel's ram dash: after a wind-up the hero is put up to 15 units ahead on a safe landing; running into
// an enemy sends a wave on from the impact that damages and stuns what it passes.
class KorvelFlight : public CharSpell {
public:
    float attackTime = 1;
    float attackDelay = 0;
    float punchDelay = 1;
    int stunTime = 5;
    int flightDamage = 5;
    float cooldown = 0.5f;
    float cooldownDelay = 0;
    bool triggered = false;
    Ref<KorvelTaranHook> ghObject;
    Ref<Transform> ghRight;
    Ref<Transform> ghLeft;
    Ref<GameObject> flightTaran;
    bool fireWalk = false;
    int groundTick = 0;
    Vector3 lastGround;
    Template effectPush;
    // Scale curve of the wave effects: (time, value) keys, linear between them.
    std::vector<Vector2> effectCurve;

    void TriggerOn() override;
    void TriggerOff() override;
    void BreakAll() override;
    void LatePunch();
    Vector2 GetPerfectPosition(Vector2 start, Vector2 normal, int step);
    void DamageEvery(int step, Vector2 start, Vector2 dir, int damage);
    void HookCatch(Collider2D* /*col*/) {}

    static void Reflect(Fields<KorvelFlight>& f);

protected:
    void FixedUpdate() override;

private:
    float Curve(float t) const;
};
