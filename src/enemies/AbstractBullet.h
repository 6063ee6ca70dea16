#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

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
    // Which side the shot fights for when it meets another shot; a shot without a side counts as an
    // enemy's, so it loses a duel to nothing and spends the shots that meet it by their own rule.
    virtual BulletPriority Priority() const { return BulletPriority::NPC; }

    // Turns a shot's up axis, along which every projectile flies, toward a direction.
    static void PointUpAt(Transform* shot, Vector2 direction);

    static void Reflect(Fields<AbstractBullet>& f);
};
