#include "services/persistence/CoinsCollection.h"

#include <algorithm>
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
    int total = std::max(coinsCollected + coinsPool, Prefs::GetInt("coinsCollected", 0));
    Log::Info("Collected coins now: " + std::to_string(total));
    Prefs::SetInt("coinsCollected", total);
}

void CoinsCollection::SetCountToPool(int count) { coinsCollected = count; }
