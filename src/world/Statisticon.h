#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A cut-scene hook that ends the level on the statistics screen.
class Statisticon : public Behaviour {
public:
    void OnStatistick();

    static void Reflect(Fields<Statisticon>& f);
};
