#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A coin: one to the hero's coins and to the level's coin counter, taken once.
class OneCoin : public Behaviour {
public:
    static inline int overall_layer = 0;
    static int overall_layer_counter() { return overall_layer; }
    static void overall_layer_counter(int value) { overall_layer = value > 20 ? 0 : value; }

    bool inited = false;

    static void Reflect(Fields<OneCoin>& f);

protected:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
