#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/render/TextMeasure.h"

Color Graphic::DrawColor(float alpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

void Graphic::Reflect(Fields<Graphic>& f) {
    f("color", &Graphic::color);
    f("raycastTarget", &Graphic::raycastTarget);
}

void Image::Emit(DrawList& list, const UIRect& r, float alpha, float screenHeight) const {
    DrawItem item;
    item.color = DrawColor(alpha);
    if (item.color.a <= 0) return;
    item.x = r.x;
    item.y = screenHeight - (r.y + r.height);
    item.w = r.width;
    item.h = r.height;
    float fill = type == Type::Filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f;
    if (!sprite.empty() || (fill < 1 && fillMethod >= FillMethod::Radial90)) {
        item.kind = DrawItem::Kind::Sprite;
        item.text = sprite;
        item.fill = fill;
        item.fillMethod = fillMethod == FillMethod::Horizontal ? 0
                          : fillMethod == FillMethod::Vertical ? 1
                                                               : 2;
    } else {
        // A plain block fills by shrinking: from the left, or up from the bottom.
        item.kind = DrawItem::Kind::FillRect;
        if (fillMethod == FillMethod::Horizontal)
            item.w *= fill;
        else {
            item.y += item.h * (1 - fill);
            item.h *= fill;
        }
    }
    if (item.w <= 0 || item.h <= 0) return;
    list.Add(std::move(item));
}

void Image::Reflect(Fields<Image>& f) {
    f.Base<Graphic>();
    f("sprite", &Image::sprite);
    f("imageType", &Image::type);  // "type" names the component in scene data
    f("fillMethod", &Image::fillMethod);
    f("fillAmount", &Image::fillAmount);
    f("preserveAspect", &Image::preserveAspect);
}
REGISTER_COMPONENT(Image);

void Text::Emit(DrawList& list, const UIRect& r, float alpha, float screenHeight) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.color = DrawColor(alpha);
    if (item.color.a <= 0) return;
    item.text = text;
    item.plainText = !richText;
    item.fontSize = fontSize;
    int column = int(alignment) % 3, row = int(alignment) / 3;
    item.align = column;
    float top = screenHeight - (r.y + r.height);  // the rect's top, y down
    item.x = r.x;
    item.w = r.width;
    item.y = top;
    item.h = r.height;
    if (row != 0) {
        // Only centred and bottom labels need their height; measuring costs a font look-up.
        float h = MeasureText(text, fontSize, richText).y;
        item.y = row == 1 ? top + (r.height - h) / 2 : top + r.height - h;
        item.h = h;
    }
    list.Add(std::move(item));
}

void Text::Reflect(Fields<Text>& f) {
    f.Base<Graphic>();
    f("text", &Text::text);
    f("fontSize", &Text::fontSize);
    f("alignment", &Text::alignment);
    f("richText", &Text::richText);
}
REGISTER_COMPONENT(Text);
