#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/render/Fonts.h"
#include "platform/render/TextMeasure.h"
#include "platform/render/TextWrap.h"

// A text wider than its rect (or a block of lines taller than it) wraps inside it, and shrinks (to 60% at
// most) while it still overflows.
const Text::Fitted& Text::Fit(float width, float height) const {
    // Laid out again only when what it depends on changes: shaping a label every frame is most of a UI
    // frame.
    const bool real = Fonts::Get().available();
    if (fit_.source == text && fit_.fontSize == fontSize && fit_.width == width && fit_.height == height &&
        fit_.rich == richText && fit_.real == real)
        return fit_;
    fit_ = {text, text, fontSize, fontSize, width, height, richText, real};
    if (width <= 1) return fit_;
    // A one-line label may stand taller than its rect by design; a block meant for several lines may not.
    const Vector2 whole = MeasureText(text, fontSize, richText);
    const bool block = height >= 2 * MeasureText("Ag", fontSize, richText).y;
    if (whole.x <= width + 0.5f && (!block || whole.y <= height + 0.5f)) return fit_;
    const float smallest = std::max(1.f, fontSize * 0.6f);
    for (float size = fontSize;; size = std::max(smallest, size - std::max(1.f, fontSize * 0.05f))) {
        // A rect lower than one line holds one line: its label may stand out above and below it.
        const float tallest = std::max(height, MeasureText("Ag", size, richText).y) + 0.5f;
        auto fits = [&](const std::string& t) {
            Vector2 box = MeasureText(t, size, richText);
            return box.x <= width + 0.5f && box.y <= tallest;
        };
        fit_.size = size;
        fit_.text = WrapText(text, size, width, richText);
        if (fits(fit_.text) || size <= smallest) return fit_;
        if (fits(text)) {
            fit_.text = text;
            return fit_;
        }
    }
}

void Text::Emit(DrawList& list, const UIRect& r, float alpha, float screenHeight) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.color = DrawColor(alpha);
    if (item.color.a <= 0) return;
    const Fitted& fit = Fit(r.width, r.height);
    item.plainText = !richText;
    item.fontSize = fit.size;
    int column = int(alignment) % 3, row = int(alignment) / 3;
    item.align = column;
    float top = screenHeight - (r.y + r.height);  // the rect's top, y down
    item.x = r.x;
    item.w = r.width;
    item.y = top;
    item.h = r.height;
    if (row != 0) {
        // Only centred and bottom labels need their height; measuring costs a font look-up.
        float h = FittedHeight();
        item.y = row == 1 ? top + (r.height - h) / 2 : top + r.height - h;
        item.h = h;
    }
    list.Add(item, fit.text);
}

float Text::FittedHeight() const {
    if (fit_.laidOutHeight < 0) fit_.laidOutHeight = MeasureText(fit_.text, fit_.size, richText).y;
    return fit_.laidOutHeight;
}

void Text::Reflect(Fields<Text>& f) {
    f.Base<Graphic>();
    f("text", &Text::text);
    f("fontSize", &Text::fontSize);
    f("alignment", &Text::alignment);
    f("richText", &Text::richText);
}
REGISTER_COMPONENT(Text);
