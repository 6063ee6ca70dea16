#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// A scene hook that takes a wall away.
class Detroyplatform : public Behaviour {
public:
    Ref<GameObject> Stena;

    void stop();

    static void Reflect(Fields<Detroyplatform>& f);
};
