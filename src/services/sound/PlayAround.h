#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Plays its clip once at the hero each time its object is enabled.
class PlayAround : public Behaviour {
public:
    std::string clip;
    float volume = 1;
    bool useRandomSeed = false;  // every play gets a name of its own, so it does not cut the previous one

    static void Reflect(Fields<PlayAround>& f);

protected:
    void OnEnable() override;
};
