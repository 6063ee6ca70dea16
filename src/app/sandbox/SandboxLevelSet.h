#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// A development level's stand-in for the level set-up's object sets: answers "ShowLevel" and "HideLevel".
class SandboxLevelSet : public Behaviour {
public:
    std::vector<Ref<GameObject>> objects;

    void ShowLevel();
    void HideLevel();
    static void Reflect(Fields<SandboxLevelSet>& f);
};
