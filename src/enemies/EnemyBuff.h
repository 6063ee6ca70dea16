#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// What a buff changes on the enemy that carries it. JumpSpeed and Heal are one value on purpose: a
// value-5 buff both speeds up jumps and heals once.
enum class EnemyBuffs {
    None = 0,
    Damage = 1,
    AttackSpeed = 2,
    MotionSpeed = 3,
    Armor = 4,
    JumpSpeed = 5,
    Heal = 5
};

REFLECT_ENUM(EnemyBuffs, None, Damage, AttackSpeed, MotionSpeed, Armor, JumpSpeed, Heal);

// One buff on an enemy; time -999 never runs out.
struct EnemyBuff {
    static constexpr float kPermanent = -999;

    std::string name;
    EnemyBuffs buff = EnemyBuffs::None;
    float value = 0;
    float time = 0;
    bool used = false;
    Ref<GameObject> effect;

    EnemyBuff() = default;
    EnemyBuff(EnemyBuffs kind, float buffValue, float seconds);

    static void Reflect(Fields<EnemyBuff>& f);
};
