#pragma once
#include "platform/core/ReflectDecl.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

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
