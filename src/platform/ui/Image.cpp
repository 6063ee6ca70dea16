/*
 * Turns an image's rect into at most one draw item, flipping it to y-down coordinates; sprites and
 * radial fills pass the filled fraction on in the item, while plain blocks are cut to size here.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/render/TextMeasure.h"

void Image::Emit(DrawList& list, const UIRect& r, float alpha, float screenHeight) const {
    DrawItem item;
    item.color = DrawColor(alpha);
    if (item.color.a <= 0) return;
    item.x = r.x;
    // At screen height 1080, a rect with y 100 and height 50 starts at 930.
    item.y = screenHeight - (r.y + r.height);
    item.w = r.width;
    item.h = r.height;
    float fill = type == Type::Filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f;
    // A radial part cannot be cut as a rectangle, so it becomes a sprite item even with no sprite
    // name. The test relies on the enum's order.
    if (!sprite.empty() || (fill < 1 && fillMethod >= FillMethod::Radial90)) {
        item.kind = DrawItem::Kind::Sprite;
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
            // Move the top before h shrinks: height 50 at fill 0.4 moves down 30 and keeps 20.
            item.y += item.h * (1 - fill);
            item.h *= fill;
        }
    }
    if (item.w <= 0 || item.h <= 0) return;
    list.Add(item, item.kind == DrawItem::Kind::Sprite ? std::string_view(sprite) : std::string_view());
}

void Image::Reflect(Fields<Image>& f) {
    f.Base<Graphic>();
    f("sprite", &Image::sprite).Names("sprite");
    f("imageType", &Image::type);  // "type" names the component in scene data
    f("fillMethod", &Image::fillMethod);
    f("fillAmount", &Image::fillAmount);
    f("preserveAspect", &Image::preserveAspect);
}
REGISTER_COMPONENT(Image);
