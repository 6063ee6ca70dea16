#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/render/Fonts.h"
#include "platform/render/TextMeasure.h"

void Text::Emit(DrawList& list, const UIRect& r, float alpha, float screenHeight) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.color = DrawColor(alpha);
    if (item.color.a <= 0) return;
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
        float h = Height();
        item.y = row == 1 ? top + (r.height - h) / 2 : top + r.height - h;
        item.h = h;
    }
    list.Add(item, text);
}

float Text::Height() const {
    // Laid out again only when what it depends on changes: shaping a label every frame is most of a UI
    // frame.
    bool real = Fonts::Get().available();
    if (measured_.height < 0 || measured_.text != text || measured_.fontSize != fontSize ||
        measured_.rich != richText || measured_.real != real) {
        measured_.text = text;
        measured_.fontSize = fontSize;
        measured_.rich = richText;
        measured_.real = real;
        measured_.height = MeasureText(text, fontSize, richText).y;
    }
    return measured_.height;
}

void Text::Reflect(Fields<Text>& f) {
    f.Base<Graphic>();
    f("text", &Text::text);
    f("fontSize", &Text::fontSize);
    f("alignment", &Text::alignment);
    f("richText", &Text::richText);
}
REGISTER_COMPONENT(Text);
