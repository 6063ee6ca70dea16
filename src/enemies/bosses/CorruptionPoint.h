#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A place in Sildra's arena where corrupted water may be put; only its position matters.
class CorruptionPoint : public Behaviour {
public:
    static void Reflect(Fields<CorruptionPoint>& f);
};
