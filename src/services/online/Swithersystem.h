#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"

// Shows the desktop's or the phone's version of a scene part.
class Swithersystem : public Behaviour {
public:
    Ref<GameObject> PC;
    Ref<GameObject> Android;

    void Start() override;

    static void Reflect(Fields<Swithersystem>& f);
};
