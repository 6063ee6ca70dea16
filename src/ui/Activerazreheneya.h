#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Asks the phone for the storage permissions.
class Activerazreheneya : public Behaviour {
public:
    void razreshenee();
    static void Reflect(Fields<Activerazreheneya>& f);
};
