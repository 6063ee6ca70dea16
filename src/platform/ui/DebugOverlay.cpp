/*
 * Queues text and box items while the overlay is on and moves them into the interface's draw list
 * in one flush, so they land after whatever that list already holds.
 */
#include "platform/ui/DebugOverlay.h"

#include <vector>

#include "platform/render/DrawList.h"

namespace {
// Built on first use, so the queue needs no set-up before the first label.
std::vector<DrawItem>& Pending() {
    static std::vector<DrawItem> items;
    return items;
}
}  // namespace

void DebugOverlay::Label(Vector2 topLeft, const std::string& text, Color color, float fontSize) {
    if (!enabled_) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.x = topLeft.x;
    item.y = topLeft.y;
    item.text = text;
    item.color = color;
    item.fontSize = fontSize;
    Pending().push_back(std::move(item));
}

void DebugOverlay::Box(float x, float y, float w, float h, Color color, bool filled) {
    if (!enabled_) return;
    DrawItem item;
    item.kind = filled ? DrawItem::Kind::FillRect : DrawItem::Kind::OutlineRect;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.color = color;
    Pending().push_back(std::move(item));
}

void DebugOverlay::Flush() {
    auto& pending = Pending();
    if (pending.empty()) return;
    // If the overlay was switched off after items were queued, they are dropped, not kept for
    // later.
    if (enabled_)
        for (auto& item : pending) DrawList::UI().Add(std::move(item));
    pending.clear();
}
