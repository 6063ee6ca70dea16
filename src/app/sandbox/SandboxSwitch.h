#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Switches objects of a development level on or off when called by name ("On", "Off", "Toggle"), so
// dialog answers and quiz results have something to open before the level's doors exist.
class SandboxSwitch : public Behaviour {
public:
    std::vector<Ref<GameObject>> targets;

    void On();
    void Off();
    void Toggle();
    static void Reflect(Fields<SandboxSwitch>& f);
};
