#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

void ColorBlock::Reflect(Fields<ColorBlock>& f) {
    f("normalColor", &ColorBlock::normalColor);
    f("highlightedColor", &ColorBlock::highlightedColor);
    f("pressedColor", &ColorBlock::pressedColor);
    f("selectedColor", &ColorBlock::selectedColor);
    f("disabledColor", &ColorBlock::disabledColor);
    f("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Navigation::Reflect(Fields<Navigation>& f) {
    f("mode", &Navigation::mode);
    f("selectOnUp", &Navigation::selectOnUp);
    f("selectOnDown", &Navigation::selectOnDown);
    f("selectOnLeft", &Navigation::selectOnLeft);
    f("selectOnRight", &Navigation::selectOnRight);
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool Selectable::selected() const { return UISystem::Get() && UISystem::Get()->selected() == gameObject(); }

void Selectable::Select() { EventSystem::SetSelectedGameObject(gameObject()); }

void Selectable::SetHovered(bool on) {
    if (hovered_ == on) return;
    hovered_ = on;
    (on ? onPointerEnter : onPointerExit).Invoke();
}

void Selectable::OnDisable() {
    hovered_ = false;
    pressed_ = false;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) g = GetComponent<Graphic>();
    if (!g) return;
    Color c = !IsInteractable() ? colors.disabledColor
              : pressed_        ? colors.pressedColor
              : hovered_        ? colors.highlightedColor
              : selected()      ? colors.selectedColor
                                : colors.normalColor;
    float m = colors.colorMultiplier;
    g->tint = {std::min(1.f, c.r * m), std::min(1.f, c.g * m), std::min(1.f, c.b * m),
               std::min(1.f, c.a * m)};
}

Selectable* Selectable::FindSelectable(MoveDirection dir) const {
    using Mode = Navigation::Mode;
    if (navigation.mode == Mode::None) return nullptr;
    if (navigation.mode == Mode::Explicit) {
        const Ref<Selectable>* to[] = {&navigation.selectOnLeft, &navigation.selectOnUp,
                                       &navigation.selectOnRight, &navigation.selectOnDown};
        Selectable* s = to[int(dir)]->get();
        return s && s->isActiveAndEnabled() ? s : nullptr;
    }
    bool horizontal = dir == MoveDirection::Left || dir == MoveDirection::Right;
    if (navigation.mode == Mode::Horizontal && !horizontal) return nullptr;
    if (navigation.mode == Mode::Vertical && horizontal) return nullptr;
    static const Vector2 dirs[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    Vector2 d = dirs[int(dir)];
    UISystem* ui = UISystem::Get();
    if (!ui) return nullptr;
    const UISystem::Node* self = nullptr;
    for (const auto& n : ui->nodes())
        if (n.object == gameObject()) self = &n;
    if (!self) return nullptr;
    Vector2 from = self->screen.center();
    // The nearest in the direction, favouring those straight ahead: dot / distance squared.
    Selectable* best = nullptr;
    float bestScore = 0;
    for (const auto& n : ui->nodes()) {
        if (n.object == gameObject() || !n.interactable) continue;
        for (auto* s : n.object->GetComponents<Selectable>()) {
            if (!s->isActiveAndEnabled() || !s->IsInteractable() || s->navigation.mode == Mode::None)
                continue;
            Vector2 delta = n.screen.center() - from;
            float dot = Vector2::Dot(d, delta);
            if (dot <= 0) continue;
            float score = dot / delta.sqrMagnitude();
            if (score > bestScore) {
                bestScore = score;
                best = s;
            }
        }
    }
    return best;
}

void Selectable::Reflect(Fields<Selectable>& f) {
    f("interactable", &Selectable::interactable);
    f("targetGraphic", &Selectable::targetGraphic);
    f("colors", &Selectable::colors);
    f("navigation", &Selectable::navigation);
    f("onPointerEnter", &Selectable::onPointerEnter);
    f("onPointerExit", &Selectable::onPointerExit);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Reflect(Fields<Button>& f) {
    f.Base<Selectable>();
    f("onClick", &Button::onClick);
}
REGISTER_COMPONENT(Button);

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on ? 1 : 0);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (auto* g = graphic.get()) g->SetEnabled(on);
}

void Toggle::OnSubmit() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Reflect(Fields<Toggle>& f) {
    f.Base<Selectable>();
    f("isOn", &Toggle::isOn_);
    f("graphic", &Toggle::graphic);
    f("onValueChanged", &Toggle::onValueChanged);
}
REGISTER_COMPONENT(Toggle);

float Slider::Clamped(float v) const {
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

void Dropdown::SetValue(int v) {
    if (options.empty())
        v = 0;
    else
        v = std::clamp(v, 0, int(options.size()) - 1);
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
    float scale = rt && r.height > 0 && rt->rect().height > 0 ? r.height / rt->rect().height : 1.f;
    float h = itemHeight * scale;
    return {r.x, r.y - h * float(index + 1), r.width, h};
}

void Dropdown::OnSubmit() {
    if (!expanded_) return Show();
    Hide();
    SetValue(highlight_);
}

bool Dropdown::OnMove(MoveDirection dir) {
    if (!expanded_) return false;
    if (dir == MoveDirection::Up) highlight_ = std::max(0, highlight_ - 1);
    if (dir == MoveDirection::Down) highlight_ = std::min(int(options.size()) - 1, highlight_ + 1);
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
