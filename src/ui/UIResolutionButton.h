#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Text;

// One entry of the settings' resolution list.
class UIResolutionButton : public Behaviour {
public:
    Ref<Text> text;
    int resolutionID = 0;

    void SetResolution();

    static void Reflect(Fields<UIResolutionButton>& f);
};
