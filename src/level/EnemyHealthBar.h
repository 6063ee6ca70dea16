#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"

class Enemy;

// The small bar over a wounded enemy, as the enemy drives it; the enemy display makes the bars.
class EnemyHealthBar : public Behaviour {
public:
    virtual void AttachTo(Enemy* enemy) = 0;
    virtual void Health(float healthMax, float healthCur) = 0;
    virtual void SetPosition(Vector2 position) = 0;
    virtual void PushDamage(int damage) = 0;
    virtual void PushHeal(int heal) = 0;

    // A new bar from the level's enemy display; null while the level has none. The display installs it.
    static inline EnemyHealthBar* (*make)() = nullptr;
    static EnemyHealthBar* Make() { return make ? make() : nullptr; }
};
