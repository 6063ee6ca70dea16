#pragma once
#include "platform/Behaviour.h"
#include "platform/Reflect.h"

// A bar of the in-level display, 0..100.
class UIHealthBar : public Behaviour {
public:
    int shownValue = 0;  // the value the bar was last resized for

    static inline Ref<UIHealthBar> bar;

    static void UpdateBar(int value);

    static void Reflect(Fields<UIHealthBar>& f);

protected:
    void Awake() override;
};
