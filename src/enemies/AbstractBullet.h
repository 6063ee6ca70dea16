#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Whose side a shot is on.
enum class BulletPriority { HERO = 0, NPC = 1 };
REFLECT_ENUM(BulletPriority, HERO, NPC);

// Base of every projectile, and the mark that an object is one.
class AbstractBullet : public Behaviour {
public:
    // The object that fired the shot; none in the base.
    virtual GameObject* GetOwner() const { return nullptr; }
    // What a hit takes; projectiles with a damage of their own take over a spawner's value.
    virtual void SetDamage(float /*damage*/) {}

    static void Reflect(Fields<AbstractBullet>& f);
};
