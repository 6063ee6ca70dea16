#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector.h"

// Screen-space drawing requests, in pixels with the origin at the top left. The interface toolkit and
// debug overlays fill it every frame; the renderer draws it over the world, in order, then clears it.
struct DrawItem {
    enum class Kind { FillRect, OutlineRect, FillEllipse, Line, Text, Sprite };
    Kind kind = Kind::FillRect;
    float x = 0, y = 0, w = 0, h = 0;  // Line: from (x, y) to (x + w, y + h)
    Color color;
    float thickness = 1;  // outlines and lines
    std::string text;     // Text: UTF-8 with <b>, <size=N>, <color=#RRGGBB>; Sprite: sprite name
    float fontSize = 16;
    int align = 0;       // Text: 0 left, 1 centre, 2 right (horizontal), within w
    float rotation = 0;  // degrees, about the centre
    float fill = 1;      // Sprite: 0..1 filled amount
    int fillMethod = 0;  // Sprite: 0 horizontal, 1 vertical, 2 radial
    bool flipX = false, flipY = false;
    bool plainText = false;  // Text: the tags are shown as written
};

// Cleared items keep their slots, texts included: an interface that draws the same labels every frame
// refills them without allocating.
class DrawList {
public:
    static DrawList& UI();  // the one the toolkit fills
    // Drawn over the interface and kept until its owner changes it: full-screen platform panels.
    static DrawList& Overlay();
    void Add(DrawItem item) { Slot() = std::move(item); }
    // `item` with `text` in place of its own, copied into the slot's room.
    void Add(const DrawItem& item, std::string_view text) {
        DrawItem& slot = Slot();
        std::string room = std::move(slot.text);
        slot = item;
        room.assign(text);
        slot.text = std::move(room);
    }
    std::span<const DrawItem> items() const { return {items_.data(), count_}; }
    void Clear() { count_ = 0; }

private:
    DrawItem& Slot() {
        if (count_ == items_.size()) items_.emplace_back();
        return items_[count_++];
    }
    std::vector<DrawItem> items_;
    std::size_t count_ = 0;
};
