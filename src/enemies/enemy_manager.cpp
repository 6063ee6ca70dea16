#include "enemies/enemy_manager.h"

#include <algorithm>

#include "enemies/enemy_coins.h"
#include "level/UILevelInfo.h"
#include "platform/core/Reflect.h"

void enemy_manager::Start() { all_coins = 1; }

void enemy_manager::Update() {
    if (timer < 60) {
        timer += 1;
    } else {
        enemyes.clear();
        for (GameObject* go : GameObject::FindGameObjectsWithTag("Monster")) enemyes.push_back(go);
        item = GameObject::Find("NextLevel");
        if (item)
            if (auto* info = item->GetComponent<UILevelInfo>()) all_coins = info->coinsCountOfMonsters;
        for (const auto& e : enemyes)
            if (e)
                if (auto* c = e->GetComponent<enemy_coins>())
                    Max_priority = std::max(Max_priority, c->priority);
    }
    for (const auto& e : enemyes) {
        if (!e) continue;
        auto* c = e->GetComponent<enemy_coins>();
        if (!c || c->priority < 1 || c->priority > 4) continue;
        c->coins = (all_coins / 100) * 10 * c->priority;
    }
}

void enemy_manager::Reflect(Fields<enemy_manager>& f) {
    f("enemyes", &enemy_manager::enemyes);
    f("item", &enemy_manager::item);
    f("all_coins", &enemy_manager::all_coins);
    f("timer", &enemy_manager::timer);
    f("Max_priority", &enemy_manager::Max_priority);
}
REGISTER_COMPONENT(enemy_manager);
