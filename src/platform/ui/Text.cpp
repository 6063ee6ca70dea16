#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/render/TextMeasure.h"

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
