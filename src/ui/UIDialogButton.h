#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

// One answer of the answer menu; its click fires the answer's event and closes the menu.
class UIDialogButton : public Behaviour {
public:
    Ref<Text> text;
    Ref<Button> button;
    UIEvent trigger;

    void Initialize(const std::string& label, const UIEvent& answer);
    void Trigger();

    static void Reflect(Fields<UIDialogButton>& f);

protected:
    void Awake() override;
};
