/*
 * Keeps a chosen index within the options and runs the open list's state. Showing the list copies
 * the value into a separate highlight, moves change just the highlight, and submitting passes it
 * to the setter that notifies. The rows have no objects of their own: their rectangles are
 * computed on request from the dropdown's own.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

void Dropdown::SetValue(int v) {
    if (options.empty())
        v = 0;
    else
        v = std::clamp(v, 0, int(options.size()) - 1);
    // Compared after clamping: with three options and value 2, a request for 9 becomes 2 and
    // raises no event.
    if (v == value_) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (auto* caption = captionText.get())
        caption->text = value_ < int(options.size()) ? options[size_t(value_)].text : std::string();
}

void Dropdown::Show() {
    if (!IsInteractable() || options.empty()) return;
    expanded_ = true;
    highlight_ = value_;
}

void Dropdown::Hide() { expanded_ = false; }

UIRect Dropdown::OptionRect(int index) const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    UIRect r = rt ? rt->screenRect() : UIRect{};
    // Pixels per canvas unit: a rect 30 units high shown 60 pixels high gives 2, so a 30 unit row
    // takes 60 pixels.
    float scale = rt && r.height > 0 && rt->rect().height > 0 ? r.height / rt->rect().height : 1.f;
    float h = itemHeight * scale;
    // y grows upward: with r.y 100 and h 30, row 0 starts at 70 and row 1 at 40.
    return {r.x, r.y - h * float(index + 1), r.width, h};
}

void Dropdown::OnSubmit() {
    if (!expanded_) return Show();
    // Closed before the value is set, so listeners find the list already shut.
    Hide();
    SetValue(highlight_);
}

bool Dropdown::OnMove(MoveDirection dir) {
    if (!expanded_) return false;
    if (dir == MoveDirection::Up) highlight_ = std::max(0, highlight_ - 1);
    if (dir == MoveDirection::Down) highlight_ = std::min(int(options.size()) - 1, highlight_ + 1);
    // Reported as handled even at either end of the list, so the selection does not leave an open
    // dropdown.
    return true;
}

void Dropdown::OnPointerClick(Vector2) {
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::Reflect(Fields<Dropdown>& f) {
    f.Base<Selectable>();
    f("options", &Dropdown::options);
    f("value", &Dropdown::value_);
    f("captionText", &Dropdown::captionText);
    f("itemHeight", &Dropdown::itemHeight);
    f("onValueChanged", &Dropdown::onValueChanged);
}
REGISTER_COMPONENT(Dropdown);
