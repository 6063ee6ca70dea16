#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A running coin count that enters the bank at the level exit.
class CoinsCollection : public Behaviour {
public:
    int coinsCollected = 0;  // the count handed in by the last SetToPool
    int coinsPool = 0;       // the bank as read when the bank object was made

    static Ref<CoinsCollection> collection;

    static void SetToPool(int count);
    static void SavePool();

    void SavePoolToData();
    void SetCountToPool(int count);

    static void Reflect(Fields<CoinsCollection>& f);

    void Awake() override;

private:
    void StartCollection();
};
