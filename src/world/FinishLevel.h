#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A scene hook that ends the level on the statistics screen.
class FinishLevel : public Behaviour {
public:
    void Onstatisctic();

    static void Reflect(Fields<FinishLevel>& f);
};
