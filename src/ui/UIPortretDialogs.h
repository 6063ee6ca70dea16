#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The portrait dialog panel.
class UIPortretDialogs : public Behaviour {
public:
    // Set while a portrait dialog is open.
    static inline bool isEnabled = false;

    static void Reflect(Fields<UIPortretDialogs>& f);
};
