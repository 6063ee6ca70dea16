#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// A collectible of the prototype's 3-D contacts: each pick-up raises the global score once. The game's
// physics is 2-D only, so no 2-D collider ever picks it up; the 3-D contact arrives by name.
class Thing : public Behaviour {
public:
    void OnTriggerEnter();

    static void Reflect(Fields<Thing>& f);

private:
    bool taken_ = false;
};

}  // namespace legacy
