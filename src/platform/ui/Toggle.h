#pragma once
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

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
