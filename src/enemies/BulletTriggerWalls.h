#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A marker kept for the level data that carries it; it does nothing.
class BulletTriggerWalls : public Behaviour {
public:
    static void Reflect(Fields<BulletTriggerWalls>& f);
};
