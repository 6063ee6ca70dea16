#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Opens a scene by name when called ("Open" from a button): the placeholder menu's way into the test levels.
class SceneLink : public Behaviour {
public:
    std::string scene;

    void Open();
    static void Reflect(Fields<SceneLink>& f);
};
