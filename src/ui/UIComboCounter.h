#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A combo read-out that shows nothing yet.
class UIComboCounter : public Behaviour {
public:
    static void Reflect(Fields<UIComboCounter>& f);
};
