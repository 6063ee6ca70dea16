#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A hook for scene events: clears the light-sword connectors and every light strike of Sildra's arena.
class SildraObjectsCleaner : public Behaviour {
public:
    void CleanAll();

    static void Reflect(Fields<SildraObjectsCleaner>& f);
};
