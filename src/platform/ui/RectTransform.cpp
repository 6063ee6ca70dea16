/*
 * Works out where interface rects land by composing placements from the root down. Placement
 * climbs the parents until a canvas or the screen supplies a starting frame, then Place applies
 * anchors, pivot, position and scale at each level on the way back. Screen turns the result into
 * pixels, through the main camera for a world-space canvas. No result is kept here, so each call
 * walks the chain again.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"

UIRect UIPlacement::Screen() const {
    Vector2 a = pivot + Vector2{rect.x * scale.x, rect.y * scale.y};
    Vector2 b = pivot + Vector2{(rect.x + rect.width) * scale.x, (rect.y + rect.height) * scale.y};
    if (world) {
        // World-space canvases are seen through the camera that draws; without one they stay off screen.
        Camera* cam = Camera::main();
        if (!cam) return {};
        Resolution screen = Device::ScreenSize();
        Vector2 sa = cam->WorldToScreenPoint(a, screen.width, screen.height);
        Vector2 sb = cam->WorldToScreenPoint(b, screen.width, screen.height);
        // The camera's y is turned over to match the bottom-left origin.
        a = {sa.x, float(screen.height) - sa.y};
        b = {sb.x, float(screen.height) - sb.y};
    }
    // A negative scale can swap the corners; sorting them keeps width and height from going
    // negative.
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

UIRect RectTransform::rect() const { return Placement().rect; }
UIRect RectTransform::screenRect() const { return Placement().Screen(); }

UIPlacement RectTransform::Placement() const {
    if (auto* canvas = gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->RootPlacement();
    // A plain parent without a canvas ends the climb: the screen stands in, and that parent's own
    // transform has no effect.
    if (auto* p = parent()) {
        if (auto* pr = dynamic_cast<RectTransform*>(p)) return Place(pr->Placement(), *this);
        if (auto* canvas = p->gameObject()->GetComponent<Canvas>())
            return Place(canvas->RootPlacement(), *this);
    }
    // Outside any canvas the screen is the parent.
    Resolution screen = Device::ScreenSize();
    UIPlacement s;
    s.pivot = {float(screen.width) / 2, float(screen.height) / 2};
    // The origin is mid-screen: at 1920 by 1080 the rect starts at -960, -540.
    s.rect = {-float(screen.width) / 2, -float(screen.height) / 2, float(screen.width), float(screen.height)};
    return Place(s, *this);
}

UIPlacement RectTransform::Place(const UIPlacement& parent, const Transform& child) {
    return Place(parent, dynamic_cast<const RectTransform*>(&child), child);
}

UIPlacement RectTransform::Place(const UIPlacement& parent, const RectTransform* rt, const Transform& child) {
    Vector2 aMin = rt ? rt->anchorMin : Vector2{0, 0};
    Vector2 aMax = rt ? rt->anchorMax : Vector2{1, 1};
    Vector2 piv = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    Vector2 pos = rt ? rt->anchoredPosition : Vector2{};
    Vector2 delta = rt ? rt->sizeDelta : Vector2{};
    const UIRect& p = parent.rect;
    Vector2 lo{p.x + p.width * aMin.x, p.y + p.height * aMin.y};
    Vector2 hi{p.x + p.width * aMax.x, p.y + p.height * aMax.y};
    // Anchors spanning a 400-wide parent with a delta of -20 give 380; anchors on one point give
    // the delta itself.
    Vector2 size = hi - lo + delta;
    Vector2 anchorRef{lo.x + (hi.x - lo.x) * piv.x, lo.y + (hi.y - lo.y) * piv.y};
    Vector2 localPivot = anchorRef + pos;
    Vector3 s = child.localScale();
    UIPlacement out;
    out.world = parent.world;
    // The child's own scale is left out here, since it works around this pivot and does not move
    // it.
    out.pivot = parent.pivot + Vector2{localPivot.x * parent.scale.x, localPivot.y * parent.scale.y};
    out.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    // Pivot 0.25 on a width of 200 puts the left edge at -50.
    out.rect = {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
    return out;
}

void RectTransform::Reflect(Fields<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin);
    f("anchorMax", &RectTransform::anchorMax);
    f("pivot", &RectTransform::pivot);
    f("anchoredPosition", &RectTransform::anchoredPosition);
    f("sizeDelta", &RectTransform::sizeDelta);
}
REGISTER_COMPONENT(RectTransform);
