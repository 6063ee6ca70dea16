/*
 * Keeps the pointer state of an interface element, derives from it the colour its graphic is
 * tinted with, and finds the neighbour a direction key leads to. IsInteractable, which combines
 * the element's own flag with the canvas groups above it, decides both the disabled colour and who
 * can be reached by automatic navigation. Groups and the own graphic come from a cache that
 * FindAround renews, so it must run before groups_ or ownGraphic_ is read. The search by position
 * reads the screen rects held in UISystem's nodes.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

void Selectable::FindAround() const {
    if (!around_.Changed(*transform())) return;
    groups_.clear();
    // Nearest group first, the order IsInteractable needs to stop at ignoreParentGroups. Disabled
    // groups are kept too, because enabling one later need not change the chain.
    for (const Transform* t = transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->IsAlive()) groups_.push_back(g);
    ownGraphic_ = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    FindAround();
    for (const CanvasGroup* g : groups_) {
        // The pointers are raw and may outlast a group, hence the IsAlive test. A disabled group
        // neither blocks nor shields from the groups above it.
        if (!g->IsAlive() || !g->enabled()) continue;
        if (!g->interactable) return false;
        // An inner group with this flag wins over a blocked outer one, which is never looked at.
        if (g->ignoreParentGroups) return true;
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

// Clears the state directly, so onPointerExit is not invoked for an element disabled under the
// pointer.
void Selectable::OnDisable() {
    hovered_ = false;
    pressed_ = false;
}

void Selectable::ApplyTint(bool isSelected) {
    Graphic* g = targetGraphic.get();
    if (!g) {
        FindAround();
        g = ownGraphic_ && ownGraphic_->IsAlive() ? ownGraphic_ : nullptr;
    }
    if (!g) return;
    // The first match wins: a pressed element that is also hovered and selected shows
    // pressedColor.
    Color c = !IsInteractable() ? colors.disabledColor
              : pressed_        ? colors.pressedColor
              : hovered_        ? colors.highlightedColor
              : isSelected      ? colors.selectedColor
                                : colors.normalColor;
    float m = colors.colorMultiplier;
    // Written to tint, so the graphic's own colour survives. The cap matters for multipliers above
    // 1: 0.78 * 1.5 = 1.17 becomes 1.
    g->tint = {std::min(1.f, c.r * m), std::min(1.f, c.g * m), std::min(1.f, c.b * m),
               std::min(1.f, c.a * m)};
}

Selectable* Selectable::FindSelectable(MoveDirection dir) const {
    using Mode = Navigation::Mode;
    if (navigation.mode == Mode::None) return nullptr;
    if (navigation.mode == Mode::Explicit) {
        // Indexed by MoveDirection, so the order must stay Left, Up, Right, Down.
        const Ref<Selectable>* to[] = {&navigation.selectOnLeft, &navigation.selectOnUp,
                                       &navigation.selectOnRight, &navigation.selectOnDown};
        Selectable* s = to[int(dir)]->get();
        // A named neighbour need not be interactable, unlike one found by position.
        return s && s->isActiveAndEnabled() ? s : nullptr;
    }
    bool horizontal = dir == MoveDirection::Left || dir == MoveDirection::Right;
    if (navigation.mode == Mode::Horizontal && !horizontal) return nullptr;
    if (navigation.mode == Mode::Vertical && horizontal) return nullptr;
    UISystem* ui = UISystem::Get();
    if (!ui) return nullptr;
    const UISystem::Node* self = nullptr;
    for (const auto& n : ui->nodes())
        if (n.object == gameObject()) self = &n;
    // Without a node there is no screen rect to measure from.
    if (!self) return nullptr;
    // Screen order: in the same row (or column) first, then the nearest row, then the nearest along it; so
    // Up from the end of a short bottom row goes to the row just above, not to a far one more in line.
    const UIRect& from = self->screen;
    auto along = [&](const UIRect& r) {
        Vector2 d = r.center() - from.center();
        return dir == MoveDirection::Left    ? -d.x
               : dir == MoveDirection::Right ? d.x
               : dir == MoveDirection::Up    ? d.y
                                             : -d.y;
    };
    auto across = [&](const UIRect& r) {
        return horizontal ? std::fabs(r.center().y - from.center().y)
                          : std::fabs(r.center().x - from.center().x);
    };
    // The spans must truly overlap; rects that merely touch at an edge are in different lines.
    auto sameLine = [&](const UIRect& r) {
        return horizontal ? r.y < from.y + from.height && from.y < r.y + r.height
                          : r.x < from.x + from.width && from.x < r.x + r.width;
    };
    Selectable* best = nullptr;
    std::tuple<bool, float, float> bestKey;
    for (const auto& n : ui->nodes()) {
        if (n.object == gameObject() || !n.interactable) continue;
        for (auto* s : n.object->GetComponents<Selectable>()) {
            if (!s->isActiveAndEnabled() || !s->IsInteractable() || s->navigation.mode == Mode::None)
                continue;
            float ahead = along(n.screen);
            // Drops what lies behind, and keeps elements with practically the same centre from
            // leading to each other.
            if (ahead <= 0.5f) continue;
            // Compared left to right, with false before true: going Right, {false, 300, 0} in the
            // same row beats {true, 50, 40} outside it.
            std::tuple<bool, float, float> key{!sameLine(n.screen), ahead, across(n.screen)};
            // On equal keys the earlier node stays.
            if (!best || key < bestKey) {
                bestKey = key;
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
