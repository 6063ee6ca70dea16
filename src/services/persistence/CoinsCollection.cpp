#include "services/persistence/CoinsCollection.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"

Ref<CoinsCollection> CoinsCollection::collection;

void CoinsCollection::Reflect(Fields<CoinsCollection>& f) {
    f("coinsCollected", &CoinsCollection::coinsCollected);
    f("coinsPool", &CoinsCollection::coinsPool);
    f.Method("SavePoolToData", &CoinsCollection::SavePoolToData);
    f.Method("SetCountToPool", &CoinsCollection::SetCountToPool);
}
REGISTER_COMPONENT(CoinsCollection);

void CoinsCollection::Awake() { collection = this; }

void CoinsCollection::StartCollection() { coinsPool = Prefs::GetInt("coinsCollected", 0); }

void CoinsCollection::SetToPool(int count) {
    if (!collection) {
        auto* go = GameObject::Create("CoinsCollector");
        auto* c = go->AddComponent<CoinsCollection>();
        collection = c;
        c->StartCollection();
    }
    collection->SetCountToPool(count);
}

void CoinsCollection::SavePool() {
    if (!collection) return;
    collection->SavePoolToData();
}

void CoinsCollection::SavePoolToData() {
    // A bank object placed in a scene never read the bank; its sum must not wipe coins already banked.
    // A bank at the integer maximum stays there: a wrapped sum would fall under the guard and lose coins.
    int sum = 0;
    if (__builtin_add_overflow(coinsCollected, coinsPool, &sum))
        sum = coinsCollected > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    int total = std::max(sum, Prefs::GetInt("coinsCollected", 0));
    Log::Info("Collected coins now: " + std::to_string(total));
    Prefs::SetInt("coinsCollected", total);
}

void CoinsCollection::SetCountToPool(int count) { coinsCollected = count; }
