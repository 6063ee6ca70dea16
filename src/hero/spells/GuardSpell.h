#pragma once
#include <string>

#include "hero/spells/CharSpell.h"

class Character;

// What the three guards share: the guard's time and its 5 s cooldown counted from the trigger, the hand
// points, and the helpers for damage circles, the stun of shield-reactive enemies and the button countdown.
class GuardSpell : public CharSpell {
public:
    float shieldTime = 1;
    float shieldDelay = 0;
    float cooldownShield = 5;
    float cooldownDelay = 0;
    Ref<Transform> rightPoint;
    Ref<Transform> leftPoint;
    bool triggered = false;

    // Every live enemy within `radius` of the point takes the damage; overlapping circles hit twice.
    void DamageCircle(Vector3 point, float radius, int damage);

    static void Reflect(Fields<GuardSpell>& f);

protected:
    // (up + facing) / 2: the guard's point in front of the hero.
    Vector2 GuardOffset() const;
    void StunShieldReactive();
    void DamageTicks(int damage);
    // The button shows the cooldown left, rounded, and hides it in the last tenth of a second.
    void ShowCooldown();
    void HideCooldown();

    // Raises the guard when it is ready and the hero has the energy: pays, and starts the guard time and
    // the cooldown. False when it stays down.
    bool RaiseGuard();
    // The guard's stance: ground or air pose with its animation.
    void PoseGuard(const std::string& airAnimation);
    // Counts down the guard time and the cooldown.
    void CountDown(float dt);
    // A guard that burns hits in front of it every `damageTime`.
    void Burn(float& damageDelay, float damageTime, int damage, float dt);
    // A spent guard hands the hero back.
    void ExitWhenSpent();
    // Lowers the guard (see StopSpell) and hides `shield`.
    void LowerGuard(GameObject* shield, bool idleAnimation);
};
