#pragma once
#include "platform/base/Vector.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// A rectangle in screen pixels, origin bottom left.
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const UIRect&) const = default;
};

// Where a rect transform's local space lands: screen = pivot + local * scale (pixels, or world units on a
// world-space canvas). `rect` is the rect in local space, relative to the pivot.
struct UIPlacement {
    Vector2 pivot;
    Vector2 scale{1, 1};
    UIRect rect;
    bool world = false;
    UIRect Screen() const;  // pixels, origin bottom left
};

// The placement of an interface element inside its parent's rect: anchors, pivot, position and size.
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    UIRect rect() const;        // local, relative to the pivot, before scaling
    UIRect screenRect() const;  // pixels, origin bottom left
    UIPlacement Placement() const;

    // The placement of `child` (a rect transform, or a plain transform that fills its parent) in `parent`.
    static UIPlacement Place(const UIPlacement& parent, const Transform& child);
    // The same, for a caller that knows already whether `child` is a rect transform (`rect`, or null).
    static UIPlacement Place(const UIPlacement& parent, const RectTransform* rect, const Transform& child);

    static void Reflect(Fields<RectTransform>& f);
};
