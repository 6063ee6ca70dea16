#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A place Sildra may retreat to; only its position matters.
class SildraEscapePoint : public Behaviour {
public:
    static void Reflect(Fields<SildraEscapePoint>& f);
};
