/*
 * Multiplies a graphic's own colour by its tint, channel by channel, and scales the alpha by the
 * group's.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/render/TextMeasure.h"

Color Graphic::DrawColor(float alpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

void Graphic::Reflect(Fields<Graphic>& f) {
    f("color", &Graphic::color);
    f("raycastTarget", &Graphic::raycastTarget);
}
