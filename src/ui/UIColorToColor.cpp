/*
 * Each frame copies currentColor from parentImage to targetImage; if either reference is missing,
 * the image keeps the colour it has.
 */
#include "ui/UIColorToColor.h"

#include "platform/core/Reflect.h"
#include "ui/UIAnimateColor.h"

void UIColorToColor::Reflect(Fields<UIColorToColor>& f) {
    f("targetImage", &UIColorToColor::targetImage);
    f("parentImage", &UIColorToColor::parentImage);
}
REGISTER_COMPONENT(UIColorToColor);

void UIColorToColor::Update() {
    if (!targetImage || !parentImage) return;
    Color c = parentImage->currentColor;
    targetImage->color = {c.r, c.g, c.b, 1};
}
