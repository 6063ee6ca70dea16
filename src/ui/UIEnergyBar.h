#pragma once
#include "platform/Behaviour.h"
#include "platform/Reflect.h"

// A bar of the in-level display, 0..100.
class UIEnergyBar : public Behaviour {
public:
    int shownValue = 0;  // the value the bar was last resized for

    static inline Ref<UIEnergyBar> bar;

    static void UpdateBar(int value);

    static void Reflect(Fields<UIEnergyBar>& f);

protected:
    void Awake() override;
};
