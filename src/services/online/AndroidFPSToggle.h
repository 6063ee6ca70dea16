#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Toggle.h"

// The method of the frame counter's toggle shares the widget's name.
using ToggleWidget = Toggle;

// The settings toggle of the frame counter.
class AndroidFPSToggle : public Behaviour {
public:
    Ref<ToggleWidget> toggle;

    void Start() override;
    void OnEnable() override;
    void Toggle();

    static void Reflect(Fields<AndroidFPSToggle>& f);
};
