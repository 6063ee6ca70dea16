#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// The legacy boss trigger: inert; the legacy bosses look it up when they fall.
class Vklyheneebossailive : public Behaviour {
public:
    Ref<GameObject> boss;

    static void Reflect(Fields<Vklyheneebossailive>& f);
};

}  // namespace legacy
