#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A level editor's marker on slowing ground; it does nothing itself.
class CharacterSlow : public Behaviour {
public:
    static void Reflect(Fields<CharacterSlow>& f);
};
