#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Keeps its object at the hero's position plus an offset.
class CharacterOffsetFollow : public Behaviour {
public:
    Vector3 offset;

    static void Reflect(Fields<CharacterOffsetFollow>& f);

protected:
    void Update() override;
};
