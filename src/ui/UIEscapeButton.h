#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Button.h"

// Clicks its own button when Escape is released.
class UIEscapeButton : public Behaviour {
public:
    Ref<Button> button;
    static void Reflect(Fields<UIEscapeButton>& f);

protected:
    void Awake() override;
    void Update() override;
};
