#pragma once
#include "platform/Behaviour.h"
#include "platform/Reflect.h"

// The portrait dialog panel.
class UIPortretDialogs : public Behaviour {
public:
    // Set while a portrait dialog is open.
    static inline bool isEnabled = false;

    static void Reflect(Fields<UIPortretDialogs>& f);
};
