#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The level's coin counter of the in-level display.
class UICoinsCollector : public Behaviour {
public:
    int lastCount = 0;

    static inline Ref<UICoinsCollector> collector;

    static void UpdateCounter(int value);

    static void Reflect(Fields<UICoinsCollector>& f);

protected:
    void Awake() override;
};
