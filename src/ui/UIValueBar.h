#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Reflect.h"

// A bar of the in-level display, 0..100; each kind of bar has its own current instance.
template <class Self>
class UIValueBar : public Behaviour {
public:
    int shownValue = 0;  // the value the bar was last resized for

    static inline Ref<Self> bar;

    static void UpdateBar(int value) {
        if (!bar) return;
        bar->shownValue = value;
    }

    static void Reflect(Fields<Self>& f) { f("shownValue", &UIValueBar::shownValue); }

protected:
    void Awake() override { bar = static_cast<Self*>(this); }
};
