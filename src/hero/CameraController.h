#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

class Character;

// A camera that eases toward its target, the hero unless set.
class CameraController : public Behaviour {
public:
    Ref<Character> n;
    float speed = 2;
    Ref<Transform> target;

    static void Reflect(Fields<CameraController>& f);

protected:
    void Awake() override;
    void Update() override;
};
