#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A menu hook that quits the game.
class ApplicationManager : public Behaviour {
public:
    void Quit();

    static void Reflect(Fields<ApplicationManager>& f);
};
