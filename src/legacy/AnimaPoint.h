#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// Where the sword boss's death animation plays.
class AnimaPoint : public Behaviour {
public:
    static void Reflect(Fields<AnimaPoint>& f);
};

}  // namespace legacy
