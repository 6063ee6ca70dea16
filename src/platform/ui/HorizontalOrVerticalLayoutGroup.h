#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Reflect.h"
#include "platform/ui/RectTransform.h"

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Reflect(Fields<RectOffset>& f) {
        f("left", &RectOffset::left);
        f("right", &RectOffset::right);
        f("top", &RectOffset::top);
        f("bottom", &RectOffset::bottom);
    }
};

// Stacks the active children in their sibling order, from the top (vertical) or the left (horizontal).
// A child keeps its own size unless the group controls that dimension, then it spans the group.
class HorizontalOrVerticalLayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;

    virtual bool vertical() const = 0;
    void Arrange(const UIRect& own) const;  // `own`: this object's local rect

    static void Reflect(Fields<HorizontalOrVerticalLayoutGroup>& f);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    bool vertical() const override { return true; }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    bool vertical() const override { return false; }
};
