#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Reflect.h"
#include "platform/ui/RectTransform.h"

// A bar of the in-level display, 0..100; each kind of bar has its own current instance. The filled part
// is resized against the full-length bar: its length at 100 and its height.
template <class Self>
class UIValueBar : public Behaviour {
public:
    Ref<RectTransform> fullSize;
    Ref<RectTransform> slider;
    int shownValue = 0;  // the value the bar was last resized for

    static inline Ref<Self> bar;

    // Callers pass 0..100; the value is not clamped here.
    static void UpdateBar(int value) {
        if (!bar) return;
        bar->Resize(value);
    }

    static void Reflect(Fields<Self>& f) {
        f("fullSize", &UIValueBar::fullSize);
        f("slider", &UIValueBar::slider);
        f.State("shownValue", &UIValueBar::shownValue);
    }

protected:
    void Awake() override { bar = static_cast<Self*>(this); }

    void Resize(int value) {
        shownValue = value;
        if (!fullSize || !slider) return;
        UIRect full = fullSize->rect();
        slider->sizeDelta = {float(int(full.width / 100 * float(value))), full.height};
    }
};
