#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A button probe for wiring checks.
class BTNCheck : public Behaviour {
public:
    void Check();
    static void Reflect(Fields<BTNCheck>& f);
};
