/*
 * Lays out children by writing their anchors, size and position, walking a cursor on from the
 * leading padding; the two registered groups differ in vertical() alone, and RectTransform::Place
 * turns the written values into rects.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void HorizontalOrVerticalLayoutGroup::Arrange(const UIRect& own) const {
    float cursor = vertical() ? padding.top : padding.left;
    for (Transform* child : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !child->gameObject()->activeSelf()) continue;
        // Anchored to the group's top left, so the child's position does not depend on its own anchors.
        rt->anchorMin = {0, 1};
        rt->anchorMax = {0, 1};
        // With both anchors on one point, sizeDelta is the child's whole size.
        Vector2 size = rt->sizeDelta;
        // The flags act across the stacking direction: a vertical group ignores
        // childControlHeight, a horizontal one childControlWidth.
        if (childControlWidth) size.x = vertical() ? own.width - padding.left - padding.right : size.x;
        if (childControlHeight) size.y = vertical() ? size.y : own.height - padding.top - padding.bottom;
        rt->sizeDelta = size;
        Vector2 topLeft = vertical() ? Vector2{padding.left, -cursor} : Vector2{cursor, -padding.top};
        // With top padding 10, a first child 40 high with pivot 0.5 lands at y = -10 - 20 = -30.
        rt->anchoredPosition = {topLeft.x + size.x * rt->pivot.x, topLeft.y - size.y * (1 - rt->pivot.y)};
        cursor += (vertical() ? size.y : size.x) + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Reflect(Fields<HorizontalOrVerticalLayoutGroup>& f) {
    f("padding", &HorizontalOrVerticalLayoutGroup::padding);
    f("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    f("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    f("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(HorizontalLayoutGroup);
