/*
 * Forwards statistics calls to a hook when one is set and otherwise keeps the counts in a local
 * tally. Saving without a hook does nothing, and an unknown id is ignored or read as 0.
 */
#include "world/WorldHooks.h"

#include <limits>

int WorldHooks::SaturatingAdd(int a, int b) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The limit is moved instead of the sum, so the test cannot overflow: with b 5, any a above
    // kMax - 5 gives kMax.
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}

bool WorldHooks::IsShot(GameObject* o, GameObject*& owner) {
    owner = nullptr;
    return o && isShot && isShot(o, owner);
}

void WorldHooks::AddData(int id, int count) {
    if (addData) return addData(id, count);
    if (id < 0 || id >= int(tally.size())) return;
    tally[size_t(id)] = SaturatingAdd(tally[size_t(id)], count);
}

void WorldHooks::SaveData() {
    if (saveData) saveData();
}

int WorldHooks::GetData(int id) {
    if (getData) return getData(id);
    return id >= 0 && id < int(tally.size()) ? tally[size_t(id)] : 0;
}

void WorldHooks::AddMonsterCoins(int coins) {
    if (addMonsterCoins) return addMonsterCoins(coins);
    monsterCoins = SaturatingAdd(monsterCoins, coins);
}

void WorldHooks::ResetTally() {
    tally = {};
    monsterCoins = 0;
}
