/*
 * Declares a selectable that holds a chosen index, a highlighted index and an open flag. The
 * highlight is kept apart from the value, so cancelling or losing the selection closes the list
 * and leaves the choice as it was.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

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
    // Clamps and updates the caption like SetValue, but onValueChanged stays silent.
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
    // A value filled in through reflection bypasses the setters, so the caption is brought in line
    // with it here.
    void Start() override { RefreshShownValue(); }

private:
    int value_ = 0;
    // Means something while the list is open; Show resets it to the current value.
    int highlight_ = 0;
    bool expanded_ = false;
};
