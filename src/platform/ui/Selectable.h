#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Reflect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEvent.h"

class Selectable;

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
    void ApplyTint();

    static void Reflect(Fields<Selectable>& f);

protected:
    void OnDisable() override;

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

// Calls its wired operations when clicked, tapped or submitted.
class Button : public Selectable {
public:
    UIEvent onClick;
    void Press();  // what a click does; nothing when not interactable
    void OnSubmit() override { Press(); }
    static void Reflect(Fields<Button>& f);
};

// An on/off switch. Setting isOn from code sends onValueChanged too, as the game's menus expect.
class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;    // the check mark, shown while on
    UIEvent onValueChanged;  // passes 1 or 0 to calls without an argument

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnSubmit() override;
    static void Reflect(Fields<Toggle>& f);

protected:
    void Start() override { SetIsOnWithoutNotify(isOn_); }

private:
    bool isOn_ = true;
};

// A value between minValue and maxValue, dragged, clicked or stepped with left and right.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent onValueChanged;  // passes the value (a float)

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    bool OnMove(MoveDirection dir) override;
    void OnPointerDown(Vector2 p) override { OnDrag(p); }
    void OnDrag(Vector2 p) override;
    void OnPointerClick(Vector2) override {}
    static void Reflect(Fields<Slider>& f);

protected:
    void Start() override { SetValueWithoutNotify(value_); }

private:
    float Clamped(float v) const;
    void UpdateVisuals();
    float value_ = 0;
};

// A choice among options; submit opens the list, up and down move in it, submit picks.
class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::string image;
        static void Reflect(Fields<OptionData>& f) {
            f("text", &OptionData::text);
            f("image", &OptionData::image);
        }
    };
    std::vector<OptionData> options;
    Ref<Text> captionText;
    float itemHeight = 30;
    UIEvent onValueChanged;  // passes the index (an int)

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    bool expanded() const { return expanded_; }
    void Show();
    void Hide();
    int highlightedOption() const { return highlight_; }
    UIRect OptionRect(int index) const;  // pixels, below the dropdown

    void OnSubmit() override;
    void OnCancel() override { Hide(); }
    bool OnMove(MoveDirection dir) override;
    void OnPointerClick(Vector2 p) override;
    void OnDeselect() override { Hide(); }
    static void Reflect(Fields<Dropdown>& f);

protected:
    void Start() override { RefreshShownValue(); }

private:
    int value_ = 0;
    int highlight_ = 0;
    bool expanded_ = false;
};
