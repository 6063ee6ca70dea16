#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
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
