#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Buttons that set the vertical sync.
class vsync : public Behaviour {
public:
    void DontSync();
    void VSync1();
    void VSync2();
    void VSync3();
    void VSync4();

    static void Reflect(Fields<vsync>& f);
};
