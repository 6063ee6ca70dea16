#pragma once
#include <vector>

#include "enemies/enemy_coins.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Splits the level's loot coins among its enemies by priority, once the level has settled.
class enemy_manager : public Behaviour {
public:
    std::vector<Ref<GameObject>> enemyes;
    Ref<GameObject> item;

    static void Reflect(Fields<enemy_manager>& f);

protected:
    void Start() override;
    void Update() override;

private:
    int all_coins = 0;
    int timer = 0;
    int Max_priority = 1;
    std::vector<Ref<enemy_coins>> holders_;  // the monsters' coin shares, refreshed with enemyes
};
