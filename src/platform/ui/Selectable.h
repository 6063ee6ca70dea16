#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/AncestorChain.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEvent.h"

class Selectable;
class CanvasGroup;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    static void Reflect(Fields<ColorBlock>& f);
};

// Where the selection goes from here: automatically by position, along one axis, or to named neighbours.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    static void Reflect(Fields<Navigation>& f);
};
REFLECT_ENUM(Navigation::Mode, None, Horizontal, Vertical, Automatic, Explicit);

enum class MoveDirection { Left, Up, Right, Down };

// An element the current selection, the pointer and the submit key reach.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted by the colours; defaults to the graphic on this object
    ColorBlock colors;
    Navigation navigation;
    UIEvent onPointerEnter;
    UIEvent onPointerExit;

    bool IsInteractable() const;  // also false inside a group that is not interactable
    bool highlighted() const { return hovered_; }
    bool pressed() const { return pressed_; }
    bool selected() const;
    void Select();

    Selectable* FindSelectable(MoveDirection dir) const;  // by the navigation settings

    // Called by the event system.
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    virtual bool OnMove(MoveDirection) { return false; }  // true: consumed here, the selection stays
    virtual void OnPointerDown(Vector2) {}
    virtual void OnDrag(Vector2) {}
    virtual void OnPointerClick(Vector2) { OnSubmit(); }
    virtual void OnDeselect() {}
    void SetHovered(bool on);
    void SetPressed(bool on) { pressed_ = on; }
    void ApplyTint(bool isSelected);

    static void Reflect(Fields<Selectable>& f);

protected:
    void OnDisable() override;

private:
    // The groups from this object up and its own graphic, found again only when the chain changes: the
    // interface asks every selectable several times a frame.
    void FindAround() const;
    bool hovered_ = false;
    bool pressed_ = false;
    mutable AncestorChain around_;
    mutable std::vector<CanvasGroup*> groups_;
    mutable Graphic* ownGraphic_ = nullptr;
};
