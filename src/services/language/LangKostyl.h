#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class DrommFlagSystem;

// Lets the flag's animation event reach the flag button, which sits on another object.
class LangKostyl : public Behaviour {
public:
    Ref<DrommFlagSystem> flagsSystem;

    void UpdateFlag();

    static void Reflect(Fields<LangKostyl>& f);
};
