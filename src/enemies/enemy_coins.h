#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// An enemy's share of the level's loot coins, by priority.
class enemy_coins : public Behaviour {
public:
    int priority = 0;
    int coins = 0;

    enemy_coins();
    ~enemy_coins() override;
    enemy_coins(const enemy_coins&) = delete;
    enemy_coins& operator=(const enemy_coins&) = delete;

    static void Reflect(Fields<enemy_coins>& f);
};
