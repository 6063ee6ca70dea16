#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Lets animation events drive the full-screen fade.
class UITotalShadow_Catch : public Behaviour {
public:
    float speed = 1;
    float hideTime = 0;

    void OnCatchShadowEvent();
    void OffCatchShadowEvent();

    static void Reflect(Fields<UITotalShadow_Catch>& f);
};
