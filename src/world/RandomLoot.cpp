/*
 * Drops at most one item from a weighted table when the prop breaks. OnDestroyInvoke is the entry
 * point: it rolls, then reports to the achievements whether or not anything dropped. A component
 * with an empty table removes itself at Start.
 */
#include "world/RandomLoot.h"

#include "platform/base/Mathf.h"
#include "platform/base/Random.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "services/achievements/AchievementManager.h"

void RandomLoot::Start() {
    if (loot.empty()) Destroy(this);
}

void RandomLoot::OnDestroyInvoke() {
    Roll();
    AchievementManager::SetData("Sam_001", "Samaster", 10);
}

void RandomLoot::Roll() {
    // At most 11 draws: a table where nothing qualifies drops nothing.
    while (calls <= 10) {
        // Counted in the component, so a further Roll continues the same budget of draws.
        ++calls;
        // Gives a whole number from 0 to 100. An entry with chance 30 qualifies on a roll of 30
        // but not on 31.
        int roll = Mathf::RoundToInt(Random::Range(1.f, 1000.f) * 0.1f);
        std::vector<const RandomLootData*> candidates;
        for (const auto& entry : loot)
            if (entry.chance >= float(roll)) candidates.push_back(&entry);
        if (candidates.empty()) continue;
        const RandomLootData* pick = candidates.size() == 1
                                         ? candidates[0]
                                         : candidates[size_t(Random::Range(0, int(candidates.size()) - 1))];
        Vector3 p = transform()->position();
        // An entry without an item can still be picked; it ends the rolling with no drop.
        if (pick->item)
            Instantiate(pick->item, {p.x + pick->offset.x, p.y + pick->offset.y, p.z + pick->offset.z});
        return;
    }
}

void RandomLoot::RandomLootData::Reflect(Fields<RandomLootData>& f) {
    f("title", &RandomLootData::title);
    f("chance", &RandomLootData::chance);
    f("item", &RandomLootData::item);
    f("offset", &RandomLootData::offset);
}

void RandomLoot::Reflect(Fields<RandomLoot>& f) {
    f("loot", &RandomLoot::loot);
    f.State("calls", &RandomLoot::calls);
}
REGISTER_COMPONENT(RandomLoot);
