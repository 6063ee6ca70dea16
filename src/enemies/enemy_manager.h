#pragma once
#include <vector>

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
};
