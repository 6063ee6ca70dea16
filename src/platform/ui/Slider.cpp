/*
 * Holds a number within a range and mirrors it in the anchors of a fill and a handle. Dragging and
 * stepping both go through SetValue, which clamps, updates the visuals and then notifies, so a
 * listener sees the finished state. Start runs the loaded value through the same clamping
 * silently.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

float Slider::Clamped(float v) const {
    // The limits may be given in reverse, while std::clamp needs them in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Clamped(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. A reversed range works: from 10 to 0, value 7 gives -3 /
    // -10 = 0.3.
    return maxValue == minValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (auto* fill = fillRect.get()) fill->anchorMax.x = t;
    if (auto* handle = handleRect.get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

bool Slider::OnMove(MoveDirection dir) {
    if (dir != MoveDirection::Left && dir != MoveDirection::Right) return false;
    // Still consumed, so a blocked slider does not pass the selection on.
    if (!IsInteractable()) return true;
    float step = wholeNumbers ? 1.f : (maxValue - minValue) * 0.1f;
    SetValue(value_ + (dir == MoveDirection::Right ? step : -step));
    return true;
}

void Slider::OnDrag(Vector2 p) {
    if (!IsInteractable()) return;
    UIRect r = dynamic_cast<RectTransform*>(transform())
                   ? static_cast<RectTransform*>(transform())->screenRect()
                   : UIRect{};
    if (r.width <= 0) return;
    float t = std::clamp((p.x - r.x) / r.width, 0.f, 1.f);
    // With the rect at x 100 and width 200, a pointer at 150 gives t 0.25, or 2 in a range of 0 to
    // 8.
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::Reflect(Fields<Slider>& f) {
    f.Base<Selectable>();
    f("minValue", &Slider::minValue);
    f("maxValue", &Slider::maxValue);
    f("wholeNumbers", &Slider::wholeNumbers);
    f("value", &Slider::value_);
    f("fillRect", &Slider::fillRect);
    f("handleRect", &Slider::handleRect);
    f("onValueChanged", &Slider::onValueChanged);
}
REGISTER_COMPONENT(Slider);
