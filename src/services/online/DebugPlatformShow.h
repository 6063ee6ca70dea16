#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Names the running platform on screen, for debugging: "Platform is: <name>" in its label.
class DebugPlatformShow : public Behaviour {
public:
    void Update() override;

    static void Reflect(Fields<DebugPlatformShow>& f);
};
