#include "enemies/enemy_manager.h"

#include <algorithm>

#include "enemies/enemy_coins.h"
#include "level/UILevelInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Registry.h"

void enemy_manager::Start() { all_coins = 1; }

void enemy_manager::Update() {
    if (timer < 60) {
        timer += 1;
    } else {
        // The level's monsters as they are now, from the live list of coin holders rather than a scan of
        // every object by tag; the level's info object is looked for by name only until it is found.
        enemyes.clear();
        holders_.clear();
        if (Engine* engine = Engine::Current())
            Registry<enemy_coins>::ForEachActive(*engine, [&](enemy_coins* c) {
                if (!c->CompareTag("Monster")) return;
                if (enemyes.empty() || enemyes.back() != c->gameObject()) enemyes.push_back(c->gameObject());
                holders_.push_back(c);
                Max_priority = std::max(Max_priority, c->priority);
            });
        if (!item) item = GameObject::Find("NextLevel");
        if (item)
            if (auto* info = item->GetComponent<UILevelInfo>()) all_coins = info->coinsCountOfMonsters;
    }
    for (const auto& ref : holders_) {
        enemy_coins* c = ref.get();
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
